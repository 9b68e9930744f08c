/*
 * Converts between flag enumerators and their code texts through one table indexed by the
 * enumerator's value, and builds a sprite path from a code text.
 */
#include "game/persistence/SettingDataFlagCode.h"

#include <array>

#include "game/core/NumberFormat.h"

namespace {

// A name's position is the value of its enumerator, so a flag added to the enum needs its text at
// the same index here and a higher kFlagCodeCount.
constexpr std::array<std::string_view, kFlagCodeCount> kNames = {
    "undefined", "alb", "and", "arm", "aus", "aut", "aze", "bel", "ber", "bih", "blr", "bol", "bra", "bul",
    "can",       "chi", "chn", "col", "cro", "cyp", "cze", "den", "ecu", "eri", "esp", "est", "fin", "fra",
    "gbr",       "geo", "ger", "gha", "gre", "hkg", "hun", "ina", "ind", "iri", "irl", "isl", "isr", "ita",
    "jam",       "jpn", "kaz", "ken", "kgz", "kor", "kos", "lat", "lbn", "lie", "ltu", "lux", "mad", "mar",
    "mas",       "mde", "mex", "mgl", "mkd", "mlt", "mne", "mon", "ned", "ngr", "nor", "nzl", "pak", "phi",
    "pol",       "por", "pur", "rou", "rsa", "rus", "sgp", "slo", "smr", "srb", "sui", "svk", "swe", "tga",
    "tha",       "tls", "tog", "tpe", "tur", "ukr", "usa", "uzb",
};
static_assert(static_cast<int>(FlagCodeEnum::uzb) == kFlagCodeCount - 1);
// Too short a list would leave empty views at the end, so testing the last name catches a missing
// entry.
static_assert(kNames[kFlagCodeCount - 1] == "uzb" && kNames[47] == "kor");

}  // namespace

std::string_view FlagCodeName(FlagCodeEnum code) {
    const int i = static_cast<int>(code);
    return i >= 0 && i < kFlagCodeCount ? kNames[static_cast<size_t>(i)] : std::string_view();
}

std::optional<FlagCodeEnum> FlagCodeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "KOR" finds nothing, while "undefined" finds its own
    // enumerator.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<FlagCodeEnum>(i);
    return std::nullopt;
}

std::string FlagSpritePath(std::string_view code) {
    return kv::Format("flag/tex-flag-{0}", std::string(code));
}
