/*
 * Converts one language's font settings between JSON and LocalData. Read checks all the keys
 * before it takes a value, and Write puts out all four members, including those left at their
 * defaults.
 */
#include "game/persistence/LocalData.h"

#include "platform/engine/FieldCodec.h"

void engine::FieldCodec<LocalData>::Read(LocalData& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object())
        ctx.Fail("expected an object with localCode, font, defaultFontScale, defaultLineSpacing");
    for (auto& [key, value] : j.items())
        if (key != "localCode" && key != "font" && key != "defaultFontScale" && key != "defaultLineSpacing")
            ctx.Fail("unknown LocalData field '" + key + "'");
    if (!j.contains("localCode")) ctx.Fail("LocalData needs a localCode");
    // Optional members that are absent keep the defaults of this fresh value: an empty font and 0
    // for the numbers. out is replaced only after the last member is read.
    LocalData d;
    FieldCodec<std::string>::Read(d.localCode, j["localCode"], ctx);
    if (j.contains("font")) FieldCodec<std::string>::Read(d.font, j["font"], ctx);
    if (j.contains("defaultFontScale"))
        FieldCodec<float>::Read(d.defaultFontScale, j["defaultFontScale"], ctx);
    if (j.contains("defaultLineSpacing"))
        FieldCodec<float>::Read(d.defaultLineSpacing, j["defaultLineSpacing"], ctx);
    out = std::move(d);
}

nlohmann::json engine::FieldCodec<LocalData>::Write(const LocalData& v, SaveContext&) {
    return {{"localCode", v.localCode},
            {"font", v.font},
            {"defaultFontScale", v.defaultFontScale},
            {"defaultLineSpacing", v.defaultLineSpacing}};
}
