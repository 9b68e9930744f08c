/*
 * Converts JSON values to engine values, either for a kind the caller expects or for one inferred
 * from the JSON's own form. Both ways go through Read, which checks type and range before it
 * assigns, so on failure the output value is untouched. The public functions then add an error
 * text with a short excerpt of the JSON.
 */
#include "platform/fsm/JsonValue.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace fsm {

// Keeps messages short: up to 40 characters pass whole, and longer text becomes 37 plus "...",
// again 40.
std::string JsonExcerpt(const Json& json) {
    std::string text = json.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Checks the size before writing, so `out` needs room for maxCount numbers. A non-number further
// on returns false with the earlier items already written.
static bool Numbers(const Json& json, size_t minCount, size_t maxCount, float* out) {
    if (!json.is_array() || json.size() < minCount || json.size() > maxCount) return false;
    for (size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) return false;
        out[i] = json[i].get<float>();
    }
    return true;
}

static bool Read(const Json& json, engine::ValueKind kind, engine::Value& out) {
    using engine::ValueKind;
    // The last entry is the alpha used when a colour has three numbers: [1, 0, 0] becomes (1, 0,
    // 0, 1).
    float n[4] = {0, 0, 0, 1};
    switch (kind) {
        case ValueKind::None:
            return false;
        case ValueKind::Bool:
            if (!json.is_boolean()) return false;
            out = json.get<bool>();
            return true;
        case ValueKind::Int:
            // Unsigned values are tested first, since a very large one would not fit the signed
            // type used below. So 3000000000 is refused as above INT_MAX (2147483647), and -5
            // takes the second branch. A number written 3.0 is a floating one and is refused.
            if (json.is_number_unsigned()) {
                if (json.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
            } else if (json.is_number_integer()) {
                std::int64_t v = json.get<std::int64_t>();
                if (v < INT_MIN || v > INT_MAX) return false;
            } else {
                return false;
            }
            out = json.get<int>();
            return true;
        case ValueKind::Float:
            // is_number holds for integers too, so 3 is accepted and stored as 3.0f.
            if (!json.is_number()) return false;
            out = json.get<float>();
            return true;
        case ValueKind::Double:
            if (!json.is_number()) return false;
            out = json.get<double>();
            return true;
        case ValueKind::String:
            if (!json.is_string()) return false;
            out = json.get<std::string>();
            return true;
        case ValueKind::Vec2:
            if (!Numbers(json, 2, 2, n)) return false;
            out = engine::Vec2(n[0], n[1]);
            return true;
        case ValueKind::Vec3:
            if (!Numbers(json, 3, 3, n)) return false;
            out = engine::Vec3(n[0], n[1], n[2]);
            return true;
        case ValueKind::Color: {
            engine::Color c;
            if (json.is_string()) {
                if (!engine::ParseColor(json.get<std::string>(), c)) return false;
            } else if (Numbers(json, 3, 4, n)) {
                c = engine::Color(n[0], n[1], n[2], n[3]);
            } else {
                return false;
            }
            out = c;
            return true;
        }
        case ValueKind::Object:
            // An object cannot be written in JSON, so null is the only value accepted.
            if (!json.is_null()) return false;
            out = static_cast<engine::GameObject*>(nullptr);
            return true;
    }
    return false;
}

bool ValueFromJson(const Json& json, engine::ValueKind kind, engine::Value& out, std::string& error) {
    if (Read(json, kind, out)) return true;
    error = std::string("expects ") + engine::ValueKindName(kind) + ", got " + JsonExcerpt(json);
    return false;
}

// Integers are tested before numbers in general, or 3 would become a float. A colour is never
// inferred: "#ff8000" gives a string and [1, 0, 0] a vec3, so it has to be written as {"color":
// ...}.
bool InferValueFromJson(const Json& json, engine::Value& out, std::string& error) {
    using engine::ValueKind;
    ValueKind kind = ValueKind::None;
    if (json.is_boolean())
        kind = ValueKind::Bool;
    else if (json.is_number_integer())
        kind = ValueKind::Int;
    else if (json.is_number())
        kind = ValueKind::Float;
    else if (json.is_string())
        kind = ValueKind::String;
    else if (json.is_array() && json.size() == 2)
        kind = ValueKind::Vec2;
    else if (json.is_array() && json.size() == 3)
        kind = ValueKind::Vec3;
    // Read may still refuse the inferred kind: ["a", "b"] has the length of a vec2 but holds no
    // numbers, and ends in the same error.
    if (kind != ValueKind::None && Read(json, kind, out)) return true;
    error = "cannot tell the kind of " + JsonExcerpt(json) + "; write it with its kind, as {\"float\": 1}";
    return false;
}

}  // namespace fsm
