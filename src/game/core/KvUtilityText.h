#pragma once
// Number, rank and time texts for the screens. Every number goes through kv::Format.
#include <string>
#include <string_view>

#include "game/core/NumberFormat.h"
#include "game/core/TimeSpan.h"

namespace KvUtility {

// Large numbers shortened with K, M, B, TR ("1.5K", "10K", "2.5b" in lower case); below 1000 the
// number with one decimal ("999.0").
std::string intToSimple(double num, bool capital);

// "1st", "2nd", "3rd", otherwise the number and "th" (so "11th", "21th"); upper case when `capital`.
std::string numberToOrdinary(int num, bool capital);
// The same as rich text: the number in `color1`, the suffix in `color2`; numbers above 3 grouped.
std::string numberToOrdinary(int num, std::string_view color1, std::string_view color2, bool capital);

// Rank text for `localCode` "english", "korean" or "japanese"; "" for any other language.
std::string getNumberSeqString(int num, bool highWord, std::string_view localCode);

// "dd:hh:mm" with days, else "m:ss" under an hour, else "hh:mm:ss".
std::string GetTimeString(const kv::TimeSpan& timeSpan);
// Clock text of `seconds`: "ss", "mm:ss" or "h:mm:ss", plus "." and `underDotLength` digits
// (at most 9) of the fraction, truncated.
std::string GetTimeString(float seconds, int underDotLength);
// The seconds component, 0 to 59 (negative for a negative span).
int GetTimeSeconds(const kv::TimeSpan& timeSpan);

// Price prefix by currency name: "coin" -> "(c)", "cash" -> "[ffdd55]USD [-]", ...; "" otherwise.
std::string getCostPrefix(std::string_view name);

// Joins pairs (anything with `key` and `val`) as "key val", or "key <color=colorName>val</color>"
// when a colour is given, with `splitLatter` between entries.
template <class PairList>
std::string pairToText(const PairList& statList, std::string_view colorName = {},
                       std::string_view splitLatter = {}) {
    std::string out;
    bool first = true;
    for (const auto& pair : statList) {
        if (!first) out += splitLatter;
        first = false;
        out += colorName.empty() ? kv::Format("{0} {1}", pair.key, pair.val)
                                 : kv::Format("{0} <color={1}>{2}</color>", pair.key, colorName, pair.val);
    }
    return out;
}

}  // namespace KvUtility
