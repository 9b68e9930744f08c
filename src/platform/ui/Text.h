#pragma once
// A UI text: the string with its markup, the font settings, and the box behaviour (wrapping, best
// fit, truncation). Sizes are measured with the installed font metrics.
#include <string>
#include <vector>

#include "platform/engine/FieldCodecFwd.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
  public:
    std::string text;
    std::string font;  // "" for the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // For scripts, which call methods rather than write fields.
    void SetText(const std::string& s) { text = s; }

    // The text split into styled runs (one plain run when markup is off).
    const RichText& Parsed() const;
    std::string PlainText() const { return Parsed().plain; }
    // Width of the longest line unwrapped, and height wrapped at the rect's width, at fontSize.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // With best fit, the largest size from max down to min at which the text fits its rect (min
    // when none does); otherwise fontSize.
    int ResolvedFontSize() const;
    // Lines at the resolved size inside the rect.
    TextLayout Layout() const;

  private:
    TextLayout LayOut(int size, bool wrap, bool truncate) const;

    mutable RichText _parsed;
    mutable std::string _parsedSource;
    mutable bool _parsedRich = false, _parsedValid = false;
};

// Horizontal and vertical fractions of an alignment: (0, 1) upper left, (1, 0) lower right.
Vec2 AlignmentFactors(TextAnchor a);

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::FontStyle> {
    static const std::vector<std::pair<std::string, ui::FontStyle>>* Get();
};
template <>
struct EnumNames<ui::TextAnchor> {
    static const std::vector<std::pair<std::string, ui::TextAnchor>>* Get();
};
template <>
struct EnumNames<ui::HorizontalWrapMode> {
    static const std::vector<std::pair<std::string, ui::HorizontalWrapMode>>* Get();
};
template <>
struct EnumNames<ui::VerticalWrapMode> {
    static const std::vector<std::pair<std::string, ui::VerticalWrapMode>>* Get();
};
}  // namespace engine
