#pragma once
// Values written in graph files, read into engine values of a known kind.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Value.h"

namespace fsm {

using Json = nlohmann::ordered_json;

// Reads `json` as a value of `kind`; false with the reason in `error` when it is not one.
bool ValueFromJson(const Json& json, engine::ValueKind kind, engine::Value& out, std::string& error);
// For parameters that take any kind: booleans, whole numbers (int), other numbers (float), strings,
// and 2 or 3 numbers (vec2, vec3). False for what has no obvious kind.
bool InferValueFromJson(const Json& json, engine::Value& out, std::string& error);
// The JSON text of `json`, shortened for messages.
std::string JsonExcerpt(const Json& json);

}  // namespace fsm
