#pragma once
// Reads a stream of the binary object-graph format into a Graph.
//
// Accepted: records in any order the format allows (objects inline where a member refers to them
// or later as top-level records, references before or after their target, shared and cyclic
// references), library records anywhere before MessageEnd (even after the classes that name them),
// typed and untyped class records, ClassWithId reuse, runs of nulls in arrays and in members, and
// one-dimensional arrays of every kind.
//
// Rejected with Error: anything truncated or left over after MessageEnd, unknown record or type
// numbers, remoting messages, duplicate or zero object ids, references and library ids that are
// never defined, values that do not fit their declared member type, multi-dimensional arrays,
// counts larger than the input could hold, and streams that pass ReadLimits.
#include <cstdint>
#include <span>

#include "platform/serial/Graph.h"
#include "platform/serial/Limits.h"

namespace serial {

Graph ReadGraph(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace serial
