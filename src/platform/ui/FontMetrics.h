#pragma once
// How wide characters are and how far apart lines sit, for best fit and preferred sizes. Headless
// runs use a fixed-pitch approximation; the renderer installs the metrics of the real fonts.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {

struct FontFace {
    std::string font;  // "" for the default font
    int size = 14;
    bool bold = false;
    bool italic = false;
};

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one character, in canvas units.
    virtual float Advance(uint32_t codePoint, const FontFace& face) const = 0;
    // Baseline-to-baseline distance at line spacing 1.
    virtual float LineHeight(const FontFace& face) const = 0;

    static const FontMetrics& Current();
    // Null goes back to the approximation.
    static void SetCurrent(std::shared_ptr<const FontMetrics> metrics);
};

// Half an em for narrow characters, a full em for CJK and other full-width ones, 5 % wider in bold;
// lines 1.2 em apart.
class ApproximateFontMetrics : public FontMetrics {
  public:
    float Advance(uint32_t codePoint, const FontFace& face) const override;
    float LineHeight(const FontFace& face) const override;
};

// Characters drawn twice as wide as Latin ones, and after which a line may break without a space.
bool IsWideCodePoint(uint32_t cp);

}  // namespace engine::ui
