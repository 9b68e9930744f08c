/*
 * Turns the text fields and the size of the rect into layout settings and hands them to LayOutText
 * with the current font metrics. Preferred sizes, best fit and the final layout all go through
 * LayOut and differ only in font size, wrapping and truncation. Only the parsed markup is cached;
 * each layout is computed anew.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Relies on the enumerators running row by row, left to right from the top. MiddleRight is 5: 5 %
// 3 = 2 gives x = 1, and 5 / 3 = 1 gives y = 0.5.
Vec2 AlignmentFactors(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1 - static_cast<float>(i / 3) * 0.5f};
}

// The fields are public and can change without notice, so each call compares them with what was
// last parsed. The returned reference is to the cache, which a later call may overwrite.
const RichText& Text::Parsed() const {
    if (!_parsedValid || _parsedSource != text || _parsedRich != supportRichText) {
        _parsed = supportRichText ? ParseRichText(text) : PlainRichText(text);
        _parsedSource = text;
        _parsedRich = supportRichText;
        _parsedValid = true;
    }
    return _parsed;
}

TextLayout Text::LayOut(int size, bool wrap, bool truncate) const {
    const Vec2 box = rectTransform()->Size();
    TextLayoutSettings s;
    s.font = font;
    s.fontSize = size;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.truncate = truncate;
    s.width = box.x;
    s.height = box.y;
    s.align = AlignmentFactors(alignment);
    return LayOutText(Parsed(), s, FontMetrics::Current());
}

float Text::PreferredWidth() const {
    return LayOut(fontSize, false, false).width;
}

float Text::PreferredHeight() const {
    // Without wrapping, only the line breaks in the text add height.
    return LayOut(fontSize, horizontalOverflow == HorizontalWrapMode::Wrap, false).height;
}

int Text::ResolvedFontSize() const {
    if (!resizeTextForBestFit) return fontSize;
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    const Vec2 box = rectTransform()->Size();
    // Best fit never goes below 1, and a minimum above the maximum is lowered to it. With 10 and
    // 40, sizes 40 down to 11 are laid out in turn and 10 is returned unmeasured; with the two
    // swapped, the answer is 10 at once.
    const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    for (int size = std::max(resizeTextMaxSize, lo); size > lo; --size)
        if (LayOut(size, wrap, false).Fits(box.x, box.y)) return size;
    return lo;
}

TextLayout Text::Layout() const {
    return LayOut(ResolvedFontSize(), horizontalOverflow == HorizontalWrapMode::Wrap,
                  verticalOverflow == VerticalWrapMode::Truncate);
}

}  // namespace engine::ui

namespace engine {

// These tables pair each enumerator with its name; a new enumerator needs a row in its table.
const std::vector<std::pair<std::string, ui::FontStyle>>* EnumNames<ui::FontStyle>::Get() {
    static const std::vector<std::pair<std::string, ui::FontStyle>> names = {
        {"Normal", ui::FontStyle::Normal},
        {"Bold", ui::FontStyle::Bold},
        {"Italic", ui::FontStyle::Italic},
        {"BoldAndItalic", ui::FontStyle::BoldAndItalic},
    };
    return &names;
}

const std::vector<std::pair<std::string, ui::TextAnchor>>* EnumNames<ui::TextAnchor>::Get() {
    using ui::TextAnchor;
    static const std::vector<std::pair<std::string, TextAnchor>> names = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
    return &names;
}

const std::vector<std::pair<std::string, ui::HorizontalWrapMode>>* EnumNames<ui::HorizontalWrapMode>::Get() {
    static const std::vector<std::pair<std::string, ui::HorizontalWrapMode>> names = {
        {"Wrap", ui::HorizontalWrapMode::Wrap},
        {"Overflow", ui::HorizontalWrapMode::Overflow},
    };
    return &names;
}

const std::vector<std::pair<std::string, ui::VerticalWrapMode>>* EnumNames<ui::VerticalWrapMode>::Get() {
    static const std::vector<std::pair<std::string, ui::VerticalWrapMode>> names = {
        {"Truncate", ui::VerticalWrapMode::Truncate},
        {"Overflow", ui::VerticalWrapMode::Overflow},
    };
    return &names;
}

}  // namespace engine
