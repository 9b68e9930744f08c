#pragma once
// A canonical text form of a graph, for tests and tools that show saves: nodes reachable from the
// root, numbered #1, #2, ... in breadth-first order, so two graphs with the same content give the
// same text however their nodes are stored.
//
//   #1 class UserData [Game]
//     version: Int32 = 0
//     coin: Class GuardedInt [Game] = #2
//   #2 class GuardedInt [Game]
//     value: Int32 = 120
//   #3 array of String (2): #4, null
//   #4 string "ball01"
#include <string>

#include "platform/serial/Graph.h"

namespace serial {

std::string DumpGraph(const Graph& graph);

// A primitive as the dump shows it: "true", "42", "1.5", "'A'", "12.50m", "TimeSpan(ticks)" ...
std::string DumpPrimitive(const Value& value);

}  // namespace serial
