#pragma once
// The primitive values of the format that have no exact C++ counterpart. Each keeps exactly what
// the wire holds, so a value read and written again gives the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace serial {

// One UTF-16 code unit; on the wire it is the UTF-8 encoding of that unit, so surrogates (which
// have no UTF-8 form on their own) are not representable.
struct Char {
    char16_t unit = 0;
    bool operator==(const Char&) const = default;
};

// 100-nanosecond ticks, signed.
struct TimeSpan {
    int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

enum class DateTimeKind : uint8_t { Unknown = 0, Utc = 1, Local = 2 };

// Ticks since 0001-01-01 in the low 62 bits, the kind in the top two. The raw kind 3 (a local
// time inside a daylight-saving overlap) is kept as it came.
struct DateTime {
    static constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    uint64_t raw = 0;

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind);
    int64_t Ticks() const { return static_cast<int64_t>(raw & 0x3FFFFFFFFFFFFFFFull); }
    // 0 neither UTC nor local, 1 UTC, 2 and 3 local.
    unsigned KindBits() const { return static_cast<unsigned>(raw >> 62); }
    bool IsValid() const { return Ticks() <= kMaxTicks; }
    bool operator==(const DateTime&) const = default;
};

// A 96-bit magnitude with a decimal scale of 0..28 and a sign; travels as invariant-culture text
// ("-12.50"), so trailing zeros (the scale) survive a round trip.
struct Decimal {
    uint64_t low = 0;
    uint32_t high = 0;
    uint8_t scale = 0;
    bool negative = false;

    static constexpr uint8_t kMaxScale = 28;

    // Accepts an optional sign, digits and at most one decimal point with at least one digit;
    // none when the text is anything else or the value does not fit 96 bits and scale 28.
    static std::optional<Decimal> Parse(std::string_view text);
    static Decimal FromInt64(int64_t value);
    std::string ToString() const;
    bool operator==(const Decimal&) const = default;
};

}  // namespace serial
