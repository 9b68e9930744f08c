#pragma once
// Pieces shared by the standard and the custom numeric formats.
#include <string>
#include <string_view>

#include "game/core/NumberDigits.h"
#include "game/core/NumberFormat.h"

namespace kv::detail {

// Significant digits a floating-point value is reduced to before any rounding for display.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

bool IsNumber(const FormatArg& v);
bool IsReal(const FormatArg& v);
// Integers exactly, doubles to 15 and floats to 7 significant digits.
DecimalDigits DisplayDigits(const FormatArg& v);
// "NaN", "Infinity", "-Infinity" for a value that is not finite, else empty.
std::string NonFiniteText(const FormatArg& v);

// The integer part: digits [0, digitCount) of `d`, "0" when there are none, grouped in threes when
// `grouped`.
void AppendIntegerPart(std::string& out, const DecimalDigits& d, bool grouped);
// "." and exactly `decimals` digits after the point (nothing when `decimals` is 0).
void AppendFractionPart(std::string& out, const DecimalDigits& d, int decimals);

std::string FormatStandard(const FormatArg& v, char letter, int precision);
std::string FormatCustom(const FormatArg& v, std::string_view format);

}  // namespace kv::detail
