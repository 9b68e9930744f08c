/*
 * Joins button and action registration into a single start-up call.
 */
#include "game/match/BridgeTypes.h"

#include "game/match/BridgeActions.h"
#include "game/match/BridgeButtons.h"

void RegisterBridgeTypes() {
    RegisterBridgeButtonTypes();
    RegisterBridgeActions();
}
