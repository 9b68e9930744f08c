#pragma once
// Decimal digit strings behind the number formatter: value = 0.d1d2d3... x 10^scale.
#include <cstdint>
#include <string>

namespace kv::detail {

struct DecimalDigits {
    std::string digits;  // significant digits, no trailing zeros; empty for zero
    int scale = 0;       // position of the decimal point counted from the first digit
    bool negative = false;
    bool IsZero() const { return digits.empty(); }
};

DecimalDigits DigitsOfInteger(bool negative, uint64_t magnitude);
// `v` finite; `significant` digits, correctly rounded from the exact binary value.
DecimalDigits DigitsOfReal(double v, int significant);
// The fewest digits that read back as the same double (or float when `isFloat`).
DecimalDigits DigitsOfRealShortest(double v, bool isFloat);

// Keeps `count` digits (counted from the first one), rounding half away from zero; a result of
// zero loses its sign.
void RoundDigits(DecimalDigits& d, int count);

// Digit `i` or '0' past the end.
inline char DigitAt(const DecimalDigits& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

}  // namespace kv::detail
