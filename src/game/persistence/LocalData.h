#pragma once
// The font settings of one language: which font its texts use and how much to scale and space
// them, since CJK glyphs need a different size and line height from Latin ones at the same point
// size. A scale or spacing of 0 or less means "not set".
#include <string>

#include "platform/engine/FieldCodecFwd.h"

struct LocalData {
    std::string localCode;  // language code ("korean")
    std::string font;       // font resource name; "" keeps the text's own font
    float defaultFontScale = 0;
    float defaultLineSpacing = 0;
};

// In content: {"localCode": "korean", "font": "fonts/noto-cjk-kr", "defaultFontScale": 0.9,
// "defaultLineSpacing": 1.1}. Only localCode is required.
template <>
struct engine::FieldCodec<LocalData> {
    static const char* Name() { return "LocalData"; }
    static void Read(LocalData& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const LocalData& v, SaveContext& ctx);
};
