#pragma once
// The key-value tables a record body can be, and that the version merge knows how to merge:
// - KvTable: string keys, each holding nothing, a bool, a 32- or 64-bit integer, a float, a double
//   or a string (stored as a member of type Object, so each value keeps its own kind);
// - KvTableDictionary: string keys, each holding a KvTable.
// Both are stored as kv_serial maps.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace kv {

using KvTableValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;
using KvTable = std::map<std::string, KvTableValue>;
using KvTableDictionary = std::map<std::string, KvTable>;

}  // namespace kv
