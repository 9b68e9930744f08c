#pragma once
// A dynamically typed value: what scripts (state graphs, the type registry's method calls)
// pass around when they name things by string rather than by C++ type.
#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// The kinds a Value can hold, in variant order.
enum class ValueKind { None, Bool, Int, Float, Double, String, Vec2, Vec3, Color, Object };

using ValueData = std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3, Color, GameObject*>;

struct Value {
    ValueData data;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(v) {}
    Value(float v) : data(v) {}
    Value(double v) : data(v) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(Vec2 v) : data(v) {}
    Value(Vec3 v) : data(v) {}
    Value(Color v) : data(v) {}
    Value(GameObject* v) : data(v) {}

    ValueKind Kind() const { return static_cast<ValueKind>(data.index()); }
    bool IsNone() const { return data.index() == 0; }
    template <class T> bool Is() const { return std::holds_alternative<T>(data); }
    template <class T> const T& Get() const { return std::get<T>(data); }

    // Lenient numeric reads: bool, int, float and double convert to each other; others give 0.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    // Text form: numbers in invariant notation, vectors as "(x, y)", objects by name.
    std::string AsString() const;

    bool operator==(const Value& o) const { return data == o.data; }
};

const char* ValueKindName(ValueKind kind);
// Parses "bool", "int", "float", "double", "string", "vec2", "vec3", "color", "object"; false if unknown.
bool ParseValueKind(const std::string& name, ValueKind& out);

}  // namespace engine
