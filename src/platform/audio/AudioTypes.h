#pragma once
// Declares the audio component types and their fields to the type registry, so that content can
// place them. Safe to call more than once.
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
