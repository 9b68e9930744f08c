#pragma once
// Graph actions that open, close and remove the provider's objects, make objects from templates
// and spawn pooled ones, all by name. Each acts on state entry, or on state exit with
// `actionInStateExit`; the delayed forms (…Delay) act once `time` has passed in the state (real
// time with `realTime`, else game time) and then finish. Names the providers do not stock do
// nothing, and without a provider nothing happens at all.
//
// "PMInstance"       objs (strings: template names), parents (strings: tags, "" for none),
//                    variable (object variables; the new objects, by position).
// "PLInstance"       poolName, objs (template names), parent (tags; the instance is placed under the
//                    tagged object with its local pose reset), variable.
// "PMObjectStartup"  keys, arg (strings; "" or missing: no argument).
// "PMObjectQuit"     keys, forcedDisable (deactivate instead of quitting).
// "PMObjectQuitAll"  exceptObj, forcedDisable.
// "PMObjectRefresh"  keys: the message "Refresh" to the first live object of each name.
// "PMKillObject"     objs (objects).
// "PMInstanceDelay", "PMObjectStartupDelay", "PMObjectQuitDelay", "PMObjectQuitAllDelay": the
//                    fields of the immediate form (without actionInStateExit), time, realTime.
namespace fsm {
class ActionRegistry;
}

namespace bridge {

void RegisterObjectActions(fsm::ActionRegistry& registry);

}  // namespace bridge
