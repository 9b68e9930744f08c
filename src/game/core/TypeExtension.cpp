/*
 * Turns a float into text by splitting off the whole part and scaling the remaining fraction to an
 * integer with the wanted number of digits.
 */
#include "game/core/TypeExtension.h"

#include <cmath>
#include <cstdint>

#include "game/core/NumberFormat.h"

namespace TypeExtension {

std::string ToDotString(float num, int dotNumLength, int dotNumSize) {
    if (!std::isfinite(num)) return kv::FormatValue(num);
    const int digits = dotNumLength < 0 ? 0 : dotNumLength > 9 ? 9 : dotNumLength;
    const double v = num;
    const double whole = std::trunc(v);
    int64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    // 12.345f is really about 12.3450003, so at two digits 0.3450003 * 100 is floored to 34.
    auto fraction = static_cast<int64_t>(std::floor(std::fabs(v - whole) * static_cast<double>(scale)));
    if (fraction >= scale) fraction = scale - 1;
    // The sign belongs to the whole number, also when its whole part is 0 (-0.5 shows "-0.50").
    std::string wholeText(v < 0 ? "-" : "");
    wholeText += kv::FormatValue(static_cast<int64_t>(std::fabs(whole)));
    // The integer has lost its leading zeros, so the format carries the digit count: 1.0625 at
    // three digits leaves 62, which stands for .062.
    const std::string dotFormat = std::string("D").append(std::to_string(digits));
    std::string out = dotNumSize > 0 ? kv::Format("{0}<size={1}>.", wholeText, dotNumSize) : wholeText + ".";
    out += kv::FormatValue(fraction, dotFormat);
    if (dotNumSize > 0) out += "</size>";
    return out;
}

}  // namespace TypeExtension
