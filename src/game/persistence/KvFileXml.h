#pragma once
// A readable XML form of a stored object, for inspecting records by eye (debug dumps, support
// mails). It is written from the object's graph, so it shows exactly the stored members:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <KvFileData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
//     <version><_Major>0</_Major>...</version>
//     <fileName xsi:nil="true" />
//     ...
//
// Elements are named after the class (without its namespace) and the members; lists give one
// element per item named after the item's type, maps one <item> with <key> and <value> per entry,
// null values xsi:nil, values of members declared as Object an xsi:type. Nothing reads it back.
#include <string>

#include "platform/serial/Graph.h"

namespace kv {

// Throws serial::Error for a graph that refers to itself in a loop (objects built from C++ values
// never do).
std::string KvFileGraphToXml(const serial::Graph& graph);

}  // namespace kv
