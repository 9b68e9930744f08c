#pragma once
// The national flags the player can pick (values 0 to 91, in this order) and the sprite of each.
#include <optional>
#include <string>
#include <string_view>

enum class FlagCodeEnum {
    undefined,
    alb,
    and_,
    arm,
    aus,
    aut,
    aze,
    bel,
    ber,
    bih,
    blr,
    bol,
    bra,
    bul,
    can,
    chi,
    chn,
    col,
    cro,
    cyp,
    cze,
    den,
    ecu,
    eri,
    esp,
    est,
    fin,
    fra,
    gbr,
    geo,
    ger,
    gha,
    gre,
    hkg,
    hun,
    ina,
    ind,
    iri,
    irl,
    isl,
    isr,
    ita,
    jam,
    jpn,
    kaz,
    ken,
    kgz,
    kor,
    kos,
    lat,
    lbn,
    lie,
    ltu,
    lux,
    mad,
    mar,
    mas,
    mde,
    mex,
    mgl,
    mkd,
    mlt,
    mne,
    mon,
    ned,
    ngr,
    nor,
    nzl,
    pak,
    phi,
    pol,
    por,
    pur,
    rou,
    rsa,
    rus,
    sgp,
    slo,
    smr,
    srb,
    sui,
    svk,
    swe,
    tga,
    tha,
    tls,
    tog,
    tpe,
    tur,
    ukr,
    usa,
    uzb,
};
// `and` is a C++ keyword, hence and_; its code text is still "and".

inline constexpr int kFlagCodeCount = 92;

// The code text of a flag ("kor"); "" for a value outside the list.
std::string_view FlagCodeName(FlagCodeEnum code);
// The flag whose code text is `name`, if any.
std::optional<FlagCodeEnum> FlagCodeFromName(std::string_view name);

// "flag/tex-flag-kor" for "kor".
std::string FlagSpritePath(std::string_view code);
// The screens' mark for "no flag chosen".
inline constexpr const char* kNoFlagSpritePath = "flag/tex-flag-trans";
// An empty code and "undefined" both mean no flag was chosen.
inline bool IsNoFlag(std::string_view code) {
    return code.empty() || code == "undefined";
}
