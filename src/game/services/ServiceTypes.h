#pragma once
// Registers the game-services manager with the type registry: its field for content and the
// operations the state graphs call by name. Idempotent.
void RegisterServiceTypes();
