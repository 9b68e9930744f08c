#pragma once
// The markup the game writes into texts: <color=#rrggbb> or <color=name>, <size=N>, <b>, <i>, each
// closed by its </tag>. A tag that does not parse, a closing tag that does not close the innermost
// open tag, and an opening tag never closed are shown as the characters they are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine::ui {

struct RunStyle {
    std::optional<Color> color;  // none: the text's own colour
    int size = 0;                // 0: the text's font size
    bool bold = false;
    bool italic = false;
    bool operator==(const RunStyle&) const = default;
};

struct TextRun {
    std::string text;
    RunStyle style;
    bool operator==(const TextRun&) const = default;
};

struct RichText {
    std::string plain;          // what is shown, without markup
    std::vector<TextRun> runs;  // the same text in pieces of one style, never empty pieces
};

RichText ParseRichText(std::string_view source);
// The source as one unstyled run, for texts that do not take markup.
RichText PlainRichText(std::string_view source);

}  // namespace engine::ui
