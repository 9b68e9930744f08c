#pragma once
// Declares the game's sound and music components to the type registry (with the engine's audio,
// pool, lifecycle and animation types they build on). Safe to call more than once.
void RegisterGameAudioTypes();
