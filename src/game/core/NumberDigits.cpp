/*
 * Converts integers and reals into a digit string plus a decimal point position, and rounds that
 * form in decimal. Reals are first printed in scientific notation and then parsed by one shared
 * reader. Every path that builds or shortens digits ends without trailing zeros, so zero has a
 * single form: no digits, scale 0, no sign.
 */
#include "game/core/NumberDigits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace kv::detail {
namespace {

// The scale stays as it is because it counts from the first digit: 1200 becomes "12" with scale 4,
// and DigitAt supplies the missing zeros.
void TrimTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;
    }
}

// Reads "d.dddde+XX" (what printf %e and to_chars scientific write) into digits and scale.
DecimalDigits FromScientific(const char* text, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    const char* p = text;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    const int exponent = (*p != '\0') ? std::atoi(p + 1) : 0;
    // Scientific notation has one digit before the point, this form has none: 1.23e+03 is 0.123 x
    // 10^4.
    d.scale = exponent + 1;
    // Leading zeros only come from a zero value.
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
    } else {
        d.digits.erase(0, first);
        d.scale -= static_cast<int>(first);
    }
    TrimTrailingZeros(d);
    return d;
}

}  // namespace

DecimalDigits DigitsOfInteger(bool negative, uint64_t magnitude) {
    DecimalDigits d;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    TrimTrailingZeros(d);
    return d;
}

DecimalDigits DigitsOfReal(double v, int significant) {
    if (significant < 1) significant = 1;
    char buf[512];
    // %e prints one digit ahead of its precision, hence the minus one.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    return FromScientific(buf, std::signbit(v) && v != 0);
}

DecimalDigits DigitsOfRealShortest(double v, bool isFloat) {
    char buf[64];
    std::to_chars_result r;
    if (isFloat) {
        // Narrowing to float first matters: 0.1f yields "1", while its widened double would need
        // many more digits.
        r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(static_cast<float>(v)),
                          std::chars_format::scientific);
    } else {
        r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific);
    }
    *r.ptr = '\0';
    return FromScientific(buf, std::signbit(v) && v != 0);
}

void RoundDigits(DecimalDigits& d, int count) {
    const int size = static_cast<int>(d.digits.size());
    if (count >= size) return;
    // The cut lies at least one place above the first digit, so even a leading 9 rounds to zero.
    if (count < 0) {
        d.digits.clear();
        TrimTrailingZeros(d);
        return;
    }
    int i = count;
    // Trailing nines are skipped before the carry: "196" cut to two digits steps back over the 9
    // and becomes "2", still with scale 1. A count of 0 also works: 0.6 becomes 1.
    if (d.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && d.digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            d.digits[static_cast<size_t>(i - 1)]++;
        } else {
            // All nines carried over: 9.96 -> 10.0
            d.scale++;
            d.digits[0] = '1';
            i = 1;
        }
    }
    d.digits.resize(static_cast<size_t>(i));
    // Cutting can expose zeros or leave nothing: "104" kept to two digits is "10", stored as "1".
    TrimTrailingZeros(d);
}

}  // namespace kv::detail
