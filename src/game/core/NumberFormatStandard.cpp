// The one-letter numeric formats: D, N, F, P, E, G, R.
#include <algorithm>
#include <climits>
#include <string>

#include "game/core/NumberFormatDetail.h"

namespace kv::detail {
namespace {

// `scaleBy100` is a number of decimal places, not a flag: 2 turns 0.256 into 25.6 by moving the
// scale from 0 to 2. The shift must come before rounding so that `decimals` applies to the
// displayed value.
std::string FixedPoint(DecimalDigits d, int decimals, bool grouped, int scaleBy100) {
    if (!d.IsZero()) d.scale += scaleBy100;
    RoundDigits(d, d.scale + decimals);
    std::string out;
    if (d.negative) out.push_back('-');
    AppendIntegerPart(out, d, grouped);
    AppendFractionPart(out, d, decimals);
    return out;
}

// `minDigits` pads with zeros but never cuts: exponent 4 with a minimum of 3 and `alwaysSign`
// gives "+004" after the letter.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool alwaysSign) {
    out.push_back(letter);
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (alwaysSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// One digit goes before the point, so decimals + 1 are kept. The scale counts digits before the
// point, which makes the exponent scale - 1: 1234 has scale 4 and exponent 3. Zero is given
// exponent 0 explicitly.
std::string Scientific(DecimalDigits d, int decimals, char letter) {
    RoundDigits(d, decimals + 1);
    std::string out;
    if (d.negative) out.push_back('-');
    out.push_back(DigitAt(d, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 1; k <= decimals; ++k) out.push_back(DigitAt(d, k));
    }
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter == 'e' ? 'e' : 'E', 3, true);
    return out;
}

// Fixed notation unless the exponent is at least `precision` or below -4: then scientific with
// only the significant digits.
std::string General(DecimalDigits d, int precision, char letter) {
    // Rounds before choosing the notation, because a carry can add an integer digit: 99.9 at
    // precision 2 becomes 100, whose scale 3 exceeds 2, and prints as "1E+02".
    RoundDigits(d, precision);
    if (d.IsZero()) return "0";
    std::string out;
    if (d.negative) out.push_back('-');
    const int size = static_cast<int>(d.digits.size());
    // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes "1E-05".
    if (d.scale > precision || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (size > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        AppendExponent(out, d.scale - 1, letter == 'g' ? 'e' : 'E', 2, true);
        return out;
    }
    AppendIntegerPart(out, d, false);
    if (size > d.scale) {
        out.push_back('.');
        // Starts at a negative index for values below 0.1: 0.05 has scale -1 and visits -1 and 0.
        // This needs DigitAt to give '0' for places before the first digit.
        for (int k = d.scale; k < size; ++k) out.push_back(DigitAt(d, k));
    }
    return out;
}

// Pads the magnitude and adds the sign last, so -5 with precision 3 gives "-005" and the sign is
// not counted. A negative precision adds no padding. Kinds other than Integer throw FormatError.
std::string Decimal(const FormatArg& v, int precision) {
    if (v.GetKind() != FormatArg::Kind::Integer) throw FormatError("format D needs a whole number");
    std::string digits = std::to_string(v.Magnitude());
    if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    return (v.IsNegative() ? "-" : "") + digits;
}

}  // namespace

// A negative precision means none was given, and each letter then picks its own default. For G a
// precision of 0 counts as not given too. Unknown letters throw FormatError.
std::string FormatStandard(const FormatArg& v, char letter, int precision) {
    const bool isFloat = v.GetKind() == FormatArg::Kind::Float;
    const int realDigits = isFloat ? kFloatDigits : kDoubleDigits;
    switch (letter) {
        case 'D':
        case 'd':
            return Decimal(v, precision);
        case 'N':
        case 'n':
            return FixedPoint(DisplayDigits(v), precision < 0 ? 2 : precision, true, 0);
        case 'F':
        case 'f':
            return FixedPoint(DisplayDigits(v), precision < 0 ? 2 : precision, false, 0);
        case 'P':
        case 'p':
            return FixedPoint(DisplayDigits(v), precision < 0 ? 2 : precision, true, 2) + " %";
        case 'E':
        case 'e':
            return Scientific(DisplayDigits(v), precision < 0 ? 6 : precision, letter);
        case 'G':
        case 'g': {
            if (!IsReal(v)) {
                const DecimalDigits d = DisplayDigits(v);
                // INT_MAX keeps every digit of a whole number and rules out scientific notation,
                // which needs a scale above the precision.
                return General(d, precision <= 0 ? INT_MAX : precision, letter);
            }
            // The value is first reduced to at least its 7 or 15 display digits, then General
            // rounds to `p`. A larger request, such as 17, raises the first step as well.
            const int p = precision <= 0 ? realDigits : precision;
            return General(DigitsOfReal(v.Real(), std::max(p, realDigits)), p, letter);
        }
        case 'R':
        case 'r': {
            if (!IsReal(v)) return General(DisplayDigits(v), INT_MAX, 'G');
            const DecimalDigits d = DigitsOfRealShortest(v.Real(), isFloat);
            // The shortest digits may outnumber `realDigits`, so the precision grows to fit them
            // and General rounds none away. With fewer digits, `realDigits` still sets where
            // scientific notation begins.
            return General(d, std::max(realDigits, static_cast<int>(d.digits.size())), 'G');
        }
        default:
            throw FormatError(std::string("unknown number format '") + letter + "'");
    }
}

}  // namespace kv::detail
