/*
 * Checked access to JSON values for the animation readers: each getter tests presence, type and,
 * for numbers, range before converting, and reports faults through ThrowContentError. Field
 * extends the location passed along, so nested readers can build up a path to the faulty entry.
 * Optional getters use their fallback only when the key is absent; a present value of the wrong
 * type, null included, is still an error.
 */
#include "platform/scene/AnimationJson.h"

#include <cmath>
#include <limits>

namespace engine::animjson {

// Works on its own copy, so the caller's location stays usable for sibling entries. "events[2]"
// extended by "time" becomes "events[2].time".
ContentWhere Field(ContentWhere where, const std::string& field) {
    where.field = where.field.empty() ? field : where.field + "." + field;
    return where;
}

// Expects an object, since array elements have no keys to iterate; callers check the type first.
void AllowOnly(const nlohmann::json& obj, std::initializer_list<const char*> allowed,
               const ContentWhere& where) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) ThrowContentError(where, "unknown key '" + it.key() + "'");
    }
}

// Hands back the same reference, so a caller can check and bind in one expression; it lives only
// as long as `j`.
const nlohmann::json& RequireObject(const nlohmann::json& j, const ContentWhere& where) {
    if (!j.is_object()) ThrowContentError(where, "expected a JSON object");
    return j;
}

float RequiredNumber(const nlohmann::json& obj, const char* key, const ContentWhere& where) {
    auto it = obj.find(key);
    if (it == obj.end()) ThrowContentError(Field(where, key), "missing");
    if (!it->is_number()) ThrowContentError(Field(where, key), "expected a number");
    // Read as a double so that a value such as 1e300 is caught before it is narrowed to float.
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        ThrowContentError(Field(where, key), "expected a finite number");
    return static_cast<float>(v);
}

float Number(const nlohmann::json& obj, const char* key, float fallback, const ContentWhere& where) {
    return obj.contains(key) ? RequiredNumber(obj, key, where) : fallback;
}

int Integer(const nlohmann::json& obj, const char* key, int fallback, const ContentWhere& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    // Goes by how the number is stored, so 2.0 is refused as floating point.
    if (!it->is_number_integer()) ThrowContentError(Field(where, key), "expected a whole number");
    // The wider type lets 3000000000 be read and then rejected as too large for an int.
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        ThrowContentError(Field(where, key), "number out of range");
    return static_cast<int>(v);
}

bool Bool(const nlohmann::json& obj, const char* key, bool fallback, const ContentWhere& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) ThrowContentError(Field(where, key), "expected true or false");
    return it->get<bool>();
}

std::string String(const nlohmann::json& obj, const char* key, const std::string& fallback,
                   const ContentWhere& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) ThrowContentError(Field(where, key), "expected a string");
    return it->get<std::string>();
}

std::string RequiredString(const nlohmann::json& obj, const char* key, const ContentWhere& where) {
    // Tested separately so that an absent key and an empty string give different messages.
    if (!obj.contains(key)) ThrowContentError(Field(where, key), "missing");
    std::string s = String(obj, key, "", where);
    if (s.empty()) ThrowContentError(Field(where, key), "must not be empty");
    return s;
}

const nlohmann::json& List(const nlohmann::json& obj, const char* key, const ContentWhere& where) {
    // Static, so the returned reference outlives the call.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array()) ThrowContentError(Field(where, key), "expected a list");
    return *it;
}

Value Scalar(const nlohmann::json& j, const ContentWhere& where) {
    if (j.is_null()) return Value();
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_string()) return Value(j.get<std::string>());
    // Must come before the general number test, which also accepts integers: 3 becomes an int
    // Value, 3.0 a float.
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            ThrowContentError(where, "number out of range");
        return Value(static_cast<int>(v));
    }
    if (j.is_number()) {
        const double v = j.get<double>();
        if (!std::isfinite(v)) ThrowContentError(where, "expected a finite number");
        return Value(static_cast<float>(v));
    }
    ThrowContentError(where, "expected a string, a number or true/false");
}

}  // namespace engine::animjson
