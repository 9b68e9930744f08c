#pragma once
// Writes a Graph as a stream of the binary object-graph format.
//
// The layout is the one the format's own platform produces, which every conforming reader takes:
// the root first, then each referenced class instance and array as a top-level record in the order
// first referred to (members hold MemberReference records), strings inline at their first use and
// referenced afterwards, a BinaryLibrary record just before the first record that needs it,
// ClassWithId for every further instance of a class shape already written, and runs of null array
// elements folded into ObjectNullMultiple256 / ObjectNullMultiple. Nodes the root cannot reach are
// not written. Object and library ids are numbered from 1 in the order they are written.
//
// Throws Error for a graph the format cannot express: a value that does not fit its declared
// member type, a reference outside the graph, strings that are not UTF-8, or primitives without a
// wire form.
#include <cstdint>
#include <vector>

#include "platform/serial/Graph.h"

namespace serial {

std::vector<uint8_t> WriteGraph(const Graph& graph);

}  // namespace serial
