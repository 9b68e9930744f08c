#pragma once
// Actions that look at the engine's scenes, for graphs that outlive a scene change:
//
// "WaitForScene" scene (string), finishEvent (string, optional).
//                Finishes, sending finishEvent if given, once the active scene has that name
//                (at once when it already has). A graph waits here while something else (a
//                loading screen) opens the scene.
#include "platform/fsm/ActionRegistry.h"

namespace fsm {

void RegisterSceneActions(ActionRegistry& registry);

}  // namespace fsm
