/*
 * Estimates the box of a 3D text from its characters alone, without font metrics, and lists the
 * names of the text enums. LocalBounds measures what VisibleText returns, so markup takes up no
 * room in the box.
 */
#include "platform/scene/TextMesh.h"

#include <algorithm>

namespace engine {

const std::vector<std::pair<std::string, TextAnchor>>* EnumNames<TextAnchor>::Get() {
    static const std::vector<std::pair<std::string, TextAnchor>> names = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
    return &names;
}

const std::vector<std::pair<std::string, TextAlignment>>* EnumNames<TextAlignment>::Get() {
    static const std::vector<std::pair<std::string, TextAlignment>> names = {
        {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
    return &names;
}

const std::vector<std::pair<std::string, FontStyle>>* EnumNames<FontStyle>::Get() {
    static const std::vector<std::pair<std::string, FontStyle>> names = {
        {"Normal", FontStyle::Normal},
        {"Bold", FontStyle::Bold},
        {"Italic", FontStyle::Italic},
        {"BoldAndItalic", FontStyle::BoldAndItalic}};
    return &names;
}

std::string TextMesh::VisibleText() const {
    if (!richText) return text;
    // Only well-formed tags are markup; a lone '<' is shown as it is.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            const size_t nextOpen = text.find('<', i + 1);
            // A tag needs a '>' before the next '<' and at least one character between them; its
            // name is not checked. So "a<b>c" gives "ac", "<>" stays, and "a<b<c>" gives "a<b".
            if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen) &&
                close > i + 1) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

Bounds TextMesh::LocalBounds() const {
    const std::string visible = VisibleText();
    if (visible.empty()) return Bounds();
    const float lineHeight = characterSize * static_cast<float>(EffectiveFontSize()) * 0.1f;
    int lines = 1, column = 0, widest = 0;
    for (size_t i = 0; i < visible.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(visible[i]);
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation bytes belong to the previous character
        // A tab adds the whole tabSize, cut to an integer, rather than moving to the next tab
        // stop.
        column += c == '\t' ? static_cast<int>(tabSize) : 1;
        widest = std::max(widest, column);
    }
    // With characterSize 1 and fontSize 0 the size is 13 and a line is 1.3 high. "ab" over "cde"
    // is then 3 * 1.3 * 0.6 = 2.34 wide and, at lineSpacing 1, 2.6 high.
    const float w = static_cast<float>(widest) * lineHeight * 0.6f;
    const float h = lineHeight * (1 + (lines - 1) * lineSpacing);
    // This relies on the order of TextAnchor, three columns to a row: MiddleCenter is 4, so column
    // 1 and row 1, which centres the box on the origin. Reordering the enum would misplace the
    // text.
    const int a = static_cast<int>(anchor);
    const float left = (a % 3 == 0) ? 0 : (a % 3 == 1) ? -w / 2 : -w;
    const float top = (a / 3 == 0) ? 0 : (a / 3 == 1) ? h / 2 : h;
    return Bounds::FromMinMax({left, top - h, offsetZ}, {left + w, top, offsetZ});
}

}  // namespace engine
