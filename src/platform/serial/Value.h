#pragma once
// What one member or array element of an object graph holds: null, a primitive of the format, or a
// reference to another node (class instance, array or string) of the same graph.
#include <cstdint>
#include <optional>
#include <variant>

#include "platform/serial/FormatTypes.h"
#include "platform/serial/Primitives.h"

namespace serial {

// Index of a node in its Graph. Strings are nodes too, because the format gives them ids and lets
// several members share one.
struct Ref {
    uint32_t index = 0;
    bool operator==(const Ref&) const = default;
};

// Alternatives 1..15 are the primitives in the order of their wire numbers.
using Value = std::variant<std::monostate, bool, uint8_t, Char, Decimal, double, int16_t, int32_t, int64_t,
                           int8_t, float, TimeSpan, DateTime, uint16_t, uint32_t, uint64_t, Ref>;

inline bool IsNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}
inline const Ref* AsRef(const Value& v) {
    return std::get_if<Ref>(&v);
}

// The primitive type a value holds; None for null and references.
PrimitiveType PrimitiveTypeOf(const Value& v);

// The C++ type a primitive of the format is held as in a Value.
template <class T>
struct PrimitiveOf;
template <>
struct PrimitiveOf<bool> {
    static constexpr PrimitiveType kType = PrimitiveType::Boolean;
};
template <>
struct PrimitiveOf<uint8_t> {
    static constexpr PrimitiveType kType = PrimitiveType::Byte;
};
template <>
struct PrimitiveOf<Char> {
    static constexpr PrimitiveType kType = PrimitiveType::Char;
};
template <>
struct PrimitiveOf<Decimal> {
    static constexpr PrimitiveType kType = PrimitiveType::Decimal;
};
template <>
struct PrimitiveOf<double> {
    static constexpr PrimitiveType kType = PrimitiveType::Double;
};
template <>
struct PrimitiveOf<int16_t> {
    static constexpr PrimitiveType kType = PrimitiveType::Int16;
};
template <>
struct PrimitiveOf<int32_t> {
    static constexpr PrimitiveType kType = PrimitiveType::Int32;
};
template <>
struct PrimitiveOf<int64_t> {
    static constexpr PrimitiveType kType = PrimitiveType::Int64;
};
template <>
struct PrimitiveOf<int8_t> {
    static constexpr PrimitiveType kType = PrimitiveType::SByte;
};
template <>
struct PrimitiveOf<float> {
    static constexpr PrimitiveType kType = PrimitiveType::Single;
};
template <>
struct PrimitiveOf<TimeSpan> {
    static constexpr PrimitiveType kType = PrimitiveType::TimeSpan;
};
template <>
struct PrimitiveOf<DateTime> {
    static constexpr PrimitiveType kType = PrimitiveType::DateTime;
};
template <>
struct PrimitiveOf<uint16_t> {
    static constexpr PrimitiveType kType = PrimitiveType::UInt16;
};
template <>
struct PrimitiveOf<uint32_t> {
    static constexpr PrimitiveType kType = PrimitiveType::UInt32;
};
template <>
struct PrimitiveOf<uint64_t> {
    static constexpr PrimitiveType kType = PrimitiveType::UInt64;
};

}  // namespace serial
