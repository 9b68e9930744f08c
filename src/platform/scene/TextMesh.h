#pragma once
// A text placed in the world (3D text). The object's MeshRenderer draws it with the font's
// material; the renderer lays the glyphs out, the box here is an estimate for culling and picking.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/scene/Bounds.h"

namespace engine {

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
enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<std::pair<std::string, TextAnchor>>* Get();
};
template <>
struct EnumNames<TextAlignment> {
    static const std::vector<std::pair<std::string, TextAlignment>>* Get();
};
template <>
struct EnumNames<FontStyle> {
    static const std::vector<std::pair<std::string, FontStyle>>* Get();
};

class TextMesh : public Component {
  public:
    std::string text;
    std::string font;  // font name, as the renderer knows fonts
    int fontSize = 0;  // 0: the font's own size
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1;  // world size of one character at font size 10
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float tabSize = 4;
    bool richText = true;
    Color color = Color::White();
    float offsetZ = 0;

    // The font size the text is drawn at (the font's default when fontSize is 0).
    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : 13; }
    // The text without rich-text tags when those are on: what the glyphs spell.
    std::string VisibleText() const;
    // Estimated box in the object's own units, placed by `anchor`: each character 0.6 of the line
    // height wide, lines lineSpacing apart.
    Bounds LocalBounds() const;
};

}  // namespace engine
