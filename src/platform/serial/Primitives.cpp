/*
 * Packs ticks and kind into one 64-bit date, and converts decimals to and from text using 128-bit
 * integer arithmetic. Parse and ToString keep scale and sign apart from the magnitude, so "-12.50"
 * stays distinct from "-12.5".
 */
#include "platform/serial/Primitives.h"

#include <algorithm>

namespace serial {

namespace {

using U128 = unsigned __int128;

constexpr U128 kMaxMagnitude = (static_cast<U128>(1) << 96) - 1;

U128 Magnitude(const Decimal& d) {
    return (static_cast<U128>(d.high) << 64) | d.low;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    // The mask keeps ticks out of the two kind bits; range is not checked here but by IsValid.
    return DateTime{(static_cast<uint64_t>(ticks) & 0x3FFFFFFFFFFFFFFFull) |
                    (static_cast<uint64_t>(kind) << 62)};
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal result;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        result.negative = text[i] == '-';
        ++i;
    }
    U128 magnitude = 0;
    bool sawDigit = false;
    bool sawPoint = false;
    unsigned scale = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            if (sawPoint) return std::nullopt;
            sawPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        sawDigit = true;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // Checking after every digit keeps the magnitude below 2^96, so the next multiplication by
        // 10 cannot overflow 128 bits.
        if (magnitude > kMaxMagnitude) return std::nullopt;
        // Only digits after the point raise the scale: "12.50" gives magnitude 1250 and scale 2.
        if (sawPoint && ++scale > kMaxScale) return std::nullopt;
    }
    if (!sawDigit) return std::nullopt;
    result.low = static_cast<uint64_t>(magnitude);
    result.high = static_cast<uint32_t>(magnitude >> 64);
    result.scale = static_cast<uint8_t>(scale);
    return result;
}

Decimal Decimal::FromInt64(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating as unsigned also works for the smallest int64_t, whose magnitude 2^63 has no signed
    // form.
    d.low = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return d;
}

std::string Decimal::ToString() const {
    std::string digits;
    U128 m = Magnitude(*this);
    // Digits come out lowest first, and the loop runs at least once so that zero yields "0".
    // Padding then leaves a digit before the point: magnitude 5 with scale 2 becomes "005", then
    // "0.05".
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (digits.size() <= scale) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (scale > 0) digits.insert(digits.size() - scale, 1, '.');
    if (negative) digits.insert(digits.begin(), '-');
    return digits;
}

}  // namespace serial
