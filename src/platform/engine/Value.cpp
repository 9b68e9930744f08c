/*
 * Converts dynamic values to numbers, truth values and text, and maps kinds to and from their
 * names. Each conversion switches on Kind(), which is the variant's index, so the enum, the
 * variant's alternatives and the name table must keep one order. Numeric reads pass through
 * AsDouble, except that an int is returned directly by AsInt.
 */
#include "platform/engine/Value.h"

#include <cstdio>


namespace engine {

double Value::AsDouble() const {
    switch (Kind()) {
        case ValueKind::Bool: return Get<bool>() ? 1.0 : 0.0;
        case ValueKind::Int: return Get<int>();
        case ValueKind::Float: return Get<float>();
        case ValueKind::Double: return Get<double>();
        default: return 0.0;
    }
}
// Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
int Value::AsInt() const { return Kind() == ValueKind::Int ? Get<int>() : static_cast<int>(AsDouble()); }
float Value::AsFloat() const { return static_cast<float>(AsDouble()); }
bool Value::AsBool() const {
    // Objects and strings are tested before the numeric path, which would give 0 for both. A
    // string counts as true when it has characters, so "false" is true; vectors and colors end up
    // false.
    if (Kind() == ValueKind::Object) return Get<GameObject*>() != nullptr;
    if (Kind() == ValueKind::String) return !Get<std::string>().empty();
    return AsDouble() != 0.0;
}

std::string Value::AsString() const {
    char buf[96];
    switch (Kind()) {
        case ValueKind::None: return "";
        case ValueKind::Bool: return Get<bool>() ? "true" : "false";
        case ValueKind::Int: return std::to_string(Get<int>());
        case ValueKind::Float: std::snprintf(buf, sizeof buf, "%g", Get<float>()); return buf;
        // 17 significant digits let a double survive a round trip through text, so 0.1 prints as
        // 0.10000000000000001.
        case ValueKind::Double: std::snprintf(buf, sizeof buf, "%.17g", Get<double>()); return buf;
        case ValueKind::String: return Get<std::string>();
        case ValueKind::Vec2: {
            auto v = Get<Vec2>();
            std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
            return buf;
        }
        case ValueKind::Vec3: {
            auto v = Get<Vec3>();
            std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
            return buf;
        }
        case ValueKind::Color: {
            auto c = Get<Color>();
            std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
            return buf;
        }
        case ValueKind::Object: return Get<GameObject*>() ? "object" : "null";
    }
    return "";
}

static const char* const kKindNames[] = {"none", "bool", "int", "float", "double", "string", "vec2", "vec3", "color", "object"};

const char* ValueKindName(ValueKind k) { return kKindNames[static_cast<int>(k)]; }

bool ParseValueKind(const std::string& name, ValueKind& out) {
    // The bound is the length of kKindNames and has to grow with it. Matching is case-sensitive,
    // and out stays untouched on failure.
    for (int i = 0; i < 10; ++i)
        if (name == kKindNames[i]) { out = static_cast<ValueKind>(i); return true; }
    return false;
}

}  // namespace engine
