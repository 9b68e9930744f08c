#pragma once
// The actions every graph can use, whatever the host adds:
//
// "SendEvent"   event (string), delay (float seconds, default 0), realTime (bool, default false).
//               Sends `event` to its own machine on entry, or once `delay` has passed while the
//               state stays active (unscaled time when realTime), then finishes. Leaving the state
//               first cancels it.
// "SetVariable" variable ({"var": ...}), value (same kind), everyFrame (bool, default false).
//               Copies `value` into `variable` on entry, and every frame when everyFrame.
// "Compare"     variable ({"var": ...}), op ("==" default, "!=", "<", "<=", ">", ">="; ordering only
//               for int, float and double), value (same kind), trueEvent, falseEvent (strings,
//               at least one), everyFrame (bool, default false).
//               Sends trueEvent or falseEvent by the outcome on entry, and every frame when everyFrame.
// "Wait"        time (float seconds), realTime (bool, default false), finishEvent (string, optional).
//               Finishes once `time` has passed in the state, sending finishEvent if given.
// "Log"         text (any kind). Writes the text through the machine's log sink on entry.
//
// Actions that act only on entry finish at once, so a state made of them moves on by "FINISHED".
#include "platform/fsm/ActionRegistry.h"

namespace fsm {

void RegisterBuiltinActions(ActionRegistry& registry);

}  // namespace fsm
