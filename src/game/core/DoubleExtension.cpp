/*
 * Shortens a double to a few digits and a letter for its power of 1000. Both SizedString forms
 * deal with zero and non-finite input themselves, then let Split choose the unit and round the
 * digits; they differ only in joining the pieces plainly or wrapping them in size tags.
 */
#include "game/core/DoubleExtension.h"

#include <algorithm>
#include <cmath>

#include "game/core/NumberFormat.h"

namespace DoubleExtension {
namespace {

struct Sized {
    bool negative = false;
    std::string number;  // digits with an optional decimal part
    std::string_view unitText;
};

// Needs a finite, non-zero `a`, since it takes logarithms.
Sized Split(double a, int len) {
    Sized s;
    s.negative = a < 0;
    const double m = std::fabs(a);
    // The logarithm only gives a first guess: at exact powers of 1000 it can land one short.
    int k = std::max(0, static_cast<int>(std::log(m) / std::log(1000.0)));
    while (k > 0 && m < std::pow(1000.0, k)) --k;
    while (k < 102 && m >= std::pow(1000.0, k + 1)) ++k;
    const double v = m / std::pow(1000.0, k);
    const int d = std::max(0, static_cast<int>(std::log10(v)));
    // Digits before the point use up part of `len`: 12345 with len 3 gives k 1, v 12.345 and d 1,
    // so one decimal is left and the format is "0.#".
    const int decimals = std::max(0, len - 1 - d);
    std::string format("0");
    if (decimals > 0) format.append(".").append(static_cast<size_t>(decimals), '#');
    s.number = kv::FormatValue(v, format);
    s.unitText = unit[static_cast<size_t>(std::min(k, kv::detail::kUnitCount - 1))];
    return s;
}

}  // namespace

std::string SizedString(double a, int len) {
    if (a == 0) return "0";
    if (!std::isfinite(a)) return kv::FormatValue(a);
    const Sized s = Split(a, len);
    std::string out(s.negative ? "-" : "");
    out += s.number;
    out += s.unitText;
    return out;
}

std::string SizedString(double a, int len, int frontSize, int rearSize) {
    if (!std::isfinite(a)) return kv::FormatValue(a);
    const Sized s = a == 0 ? Sized{false, "0", {}} : Split(a, len);
    const size_t point = s.number.find('.');
    // The point goes with the decimals: "1.23" splits into "1" and ".23".
    const std::string whole = point == 0 ? std::string(1, '0') : s.number.substr(0, point);
    std::string out(s.negative ? "-" : "");
    out += kv::Format("<size={0}>{1}</size>", frontSize, whole);
    if (point != std::string::npos)
        out += kv::Format("<size={0}>{1}</size>", rearSize, s.number.substr(point));
    if (!s.unitText.empty()) out += kv::Format("<size={0}>{1}</size>", frontSize, s.unitText);
    return out;
}

}  // namespace DoubleExtension
