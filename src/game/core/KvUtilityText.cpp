/*
 * Builds display strings for amounts, ranks, durations and price labels. The functions hold no
 * state: each picks a layout from the size of the value or from a key, and leaves the digits to
 * kv::FormatValue or kv::Format. Both rank spellings and the English rank text share one suffix
 * table.
 */
#include "game/core/KvUtilityText.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace KvUtility {
namespace {

const char* OrdinalSuffix(int num, bool capital) {
    switch (num) {
        case 1:
            return capital ? "ST" : "st";
        case 2:
            return capital ? "ND" : "nd";
        case 3:
            return capital ? "RD" : "rd";
        default:
            return capital ? "TH" : "th";
    }
}

}  // namespace

std::string intToSimple(double num, bool capital) {
    struct Tier {
        double limit;
        const char* upper;
        const char* lower;
    };
    // Ordered from largest to smallest because the first limit reached wins; with 1e3 first, a
    // million would show as "1000K".
    static constexpr Tier kTiers[] = {{1e12, "TR", "tr"}, {1e9, "B", "b"}, {1e6, "M", "m"}, {1e3, "K", "k"}};
    for (const Tier& t : kTiers) {
        if (num >= t.limit) {
            // 1234567 becomes 1.234567 and shows as "1.2M". Negative amounts reach no limit, so
            // they fall through to the plain one-decimal text.
            const float value = static_cast<float>(num) / static_cast<float>(t.limit);
            return kv::FormatValue(value, "0.#") + (capital ? t.upper : t.lower);
        }
    }
    return kv::FormatValue(num, "0.0");
}

std::string numberToOrdinary(int num, bool capital) {
    return kv::FormatValue(num) + OrdinalSuffix(num, capital);
}

std::string numberToOrdinary(int num, std::string_view color1, std::string_view color2, bool capital) {
    // Ranks 1 to 3 print plainly; the rest go through N0, so 1234 reads "1,234".
    if (num >= 1 && num <= 3)
        return kv::Format("<color={0}>{1}</color><color={2}>{3}</color>", color1, num, color2,
                          OrdinalSuffix(num, capital));
    return kv::Format("<color={0}>{1:N0}</color><color={2}>{3}</color>", color1, num, color2,
                      OrdinalSuffix(num, capital));
}

std::string getNumberSeqString(int num, bool highWord, std::string_view localCode) {
    if (localCode == "english") {
        // Zero and negative ranks count as unranked and show a dash in place of the number.
        if (num <= 0) return "-th";
        return kv::FormatValue(num) + OrdinalSuffix(num, highWord);
    }
    if (localCode == "korean") return num <= 0 ? "-위" : kv::FormatValue(num) + "위";
    if (localCode == "japanese") return num <= 0 ? "-位" : kv::FormatValue(num) + "位";
    return "";
}

std::string GetTimeString(const kv::TimeSpan& timeSpan) {
    // With days present the seconds are dropped: 1 day, 2 hours and 3 minutes give "01:02:03".
    if (timeSpan.Days() > 0)
        return kv::Format("{0:D2}:{1:D2}:{2:D2}", timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes());
    if (timeSpan.Hours() <= 0) return kv::Format("{0:D}:{1:D2}", timeSpan.Minutes(), timeSpan.Seconds());
    return kv::Format("{0:D2}:{1:D2}:{2:D2}", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
}

std::string GetTimeString(float seconds, int underDotLength) {
    // NaN and infinity have no integer value, so they return as text before the conversions below.
    if (!std::isfinite(seconds)) return kv::FormatValue(seconds);
    const double s = seconds;
    // Far beyond any timer the game runs; keeps the integer conversions defined.
    const double clamped = std::fmax(-9.0e15, std::fmin(9.0e15, s));
    const auto whole = static_cast<int64_t>(std::trunc(clamped));
    std::string out;
    // 3725 seconds give 3725 / 3600 = 1, then 62 % 60 = 2, then 5: "1:02:05". Hours are neither
    // padded nor wrapped at 24.
    if (s >= 3600) out += kv::FormatValue(whole / 3600) + ":";
    if (s >= 60) out += kv::FormatValue(whole / 60 % 60, "00") + ":";
    out += kv::FormatValue(whole % 60, "00");
    if (underDotLength > 0) {
        const int digits = underDotLength > 9 ? 9 : underDotLength;
        int64_t scale = 1;
        for (int i = 0; i < digits; ++i) scale *= 10;
        const double fraction = std::fabs(clamped - static_cast<double>(whole));
        auto shown = static_cast<int64_t>(std::floor(fraction * static_cast<double>(scale)));
        // Rounding in the multiplication could reach the full scale, which would print one digit
        // too many.
        if (shown >= scale) shown = scale - 1;
        out.push_back('.');
        // Zero-filling keeps the fraction's place value: 5.0625 with two digits yields 6, which
        // must read ".06".
        out += kv::FormatValue(shown, std::string("D").append(std::to_string(digits)));
    }
    return out;
}

int GetTimeSeconds(const kv::TimeSpan& timeSpan) {
    return timeSpan.Seconds();
}

std::string getCostPrefix(std::string_view name) {
    if (name == "cash") return "[ffdd55]USD [-]";
    if (name == "coin") return "(c)";
    if (name == "ruby") return "(r)";
    if (name == "bucks") return "(b)";
    if (name == "isNotSale") return "Not sale";
    if (name == "isMaxUpgrade") return "Max";
    return "";
}

}  // namespace KvUtility
