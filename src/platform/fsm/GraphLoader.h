#pragma once
// Loads state graphs from JSON.
//
// One graph per document:
//
//   {
//     "name": "freekick",                         the graph's name, used in every message
//     "variables": {                              optional; name -> declaration
//       "score":  {"type": "int", "value": 0},    type: bool int float double string vec2 vec3
//       "target": {"type": "vec3"},                     color object; value optional (zero, false,
//       "tint":   {"type": "color", "value": "#ff8000"} empty, null); an object can only start null
//     },
//     "start": "Ready",                           the state Start() enters
//     "globalTransitions": {"TIMEOVER": "Result"},   optional; event -> state, from any state
//     "states": {
//       "Ready": {
//         "actions": [                            optional; run in this order
//           {"type": "Log", "params": {"text": "ready"}},
//           {"type": "SetVariable", "params": {"variable": {"var": "score"}, "value": 0}}
//         ],
//         "transitions": {"START": "Play"}        optional; event -> state
//       },
//       ...
//     }
//   }
//
// Parameter values, checked against what the action type declares:
// - written out: true, 3, 0.5, "text", [x, y] (vec2), [x, y, z] (vec3), a colour as [r, g, b, a?]
//   or "#rrggbb" / "#rrggbbaa" / a colour name; a number written 3 is accepted where a float is due;
// - written out with its kind, where the action takes any kind: {"float": 3}, {"vec3": [0, 1, 0]};
// - a graph variable, read (or written) when the action runs: {"var": "score"};
// - a list, for list parameters: [1, 2, {"var": "limit"}];
// - null or omitted: the action's default, for optional parameters.
//
// A state whose actions have all finished receives "FINISHED" (see StateMachine.h), so
// "transitions": {"FINISHED": "Next"} chains a state to the next once its work is done.
//
// Nothing is half-loaded: any unknown key, action type, parameter, variable or state, a missing or
// mistyped parameter, or a missing start state fails the whole graph, with one message per fault
// naming the file, graph, state and action: "graphs/a.json: graph 'a', state 'Play', action 2
// 'Wait': parameter 'time' expects float, got \"soon\"".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/Graph.h"

namespace fsm {

struct GraphLoadResult {
    // Null when there are errors.
    std::shared_ptr<const Graph> graph;
    std::vector<std::string> errors;

    explicit operator bool() const { return graph != nullptr; }
    // The errors, one a line.
    std::string ErrorText() const;
};

GraphLoadResult LoadGraphFile(const std::string& path, const ActionRegistry& registry);
// `source` stands in for the file name in messages.
GraphLoadResult LoadGraphString(std::string_view json, const ActionRegistry& registry,
                                std::string_view source = "<string>");

}  // namespace fsm
