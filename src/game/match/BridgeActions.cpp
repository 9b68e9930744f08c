/*
 * Connects the graph actions to the game: it tells the target directory how to get two singletons
 * and the controller's state machine, then has the four action groups register in the given
 * registry.
 */
#include "game/match/BridgeActions.h"

#include "game/match/BridgeMethodCall.h"
#include "game/match/BridgeObjectActions.h"
#include "game/match/BridgeSceneActions.h"
#include "game/match/BridgeSoundActions.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/GameControl.h"
#include "platform/fsm/StateGraphRunner.h"

void RegisterBridgeActions(fsm::ActionRegistry& registry) {
    // A function is handed over instead of a pointer, so no instance is bound at this point.
    bridge::RegisterSingleton(bridge::kDataClassType, [] { return DataClass::Instance(); });
    bridge::RegisterSingleton(bridge::kGameControlType, [] { return GameControl::Instance(); });
    // The cast is unchecked, so the owner passed in must be a GameControl, the type this function
    // is filed under.
    bridge::RegisterMachineOwner(bridge::kGameControlType, [](engine::Component& owner) {
        return static_cast<GameControl&>(owner).fsm.Get();
    });
    bridge::RegisterMethodCallActions(registry);
    bridge::RegisterObjectActions(registry);
    bridge::RegisterSceneActions(registry);
    bridge::RegisterSoundActions(registry);
}

void RegisterBridgeActions() {
    RegisterBridgeActions(fsm::GlobalActions());
}
