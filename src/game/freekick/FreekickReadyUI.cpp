/*
 * Turns a tap on a ready screen into a START event for the sub-machine; without a sub-machine the
 * event is dropped.
 */
#include "game/freekick/FreekickReadyUI.h"

#include "game/match/BridgeTargets.h"
#include "platform/fsm/StateGraphRunner.h"

namespace {

void SendStart() {
    if (fsm::StateGraphRunner* machine = bridge::SubMachine()) machine->SendEvent("START");
}

}  // namespace

void FreekickReadyUI::Trigger_PointDown() {
    bridge::CallTargetMethod("SwipeTrail", "ActiveSwipeTrail");
    SendStart();
}

void HandStrokeTimeUI::Trigger_PointDown() {
    SendStart();
}
