#pragma once
// Checks the content's state graphs the way the editor would: every method-call action of every
// graph must name a method its target type has, with matching arguments and result variable.
#include <string>
#include <vector>

#include "platform/fsm/Graph.h"

namespace bridge {

// One line per method-call action whose validation is not empty:
// "<source>: state '<state>', action <n> '<type>': <text>".
std::vector<std::string> CheckGraphMethodCalls(const fsm::Graph& graph);

// The content paths (relative to `contentDir`, with ".json") of every graph file under graphs/ and
// every graph that a StateGraphRunner in a scene or template under scenes/ or templates/ names,
// sorted, each once. A named graph that does not exist is listed too, so its load fails loudly.
std::vector<std::string> ContentGraphPaths(const std::string& contentDir);

}  // namespace bridge
