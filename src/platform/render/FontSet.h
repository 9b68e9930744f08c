#pragma once
// The game's fonts through SDL_ttf, and their metrics for the UI model's layout. Each character is
// drawn from the face that has it: Hangul from the Korean face of the CJK collection, other CJK from
// its Japanese face, everything else from the Latin font. Layout and drawing ask this same table,
// so best fit and clipping measure exactly what is drawn.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/render/FontFiles.h"
#include "platform/ui/FontMetrics.h"

struct _TTF_Font;

namespace render {

enum class FaceId { Latin = 0, Korean = 1, Japanese = 2 };

class FontSet : public engine::ui::FontMetrics {
  public:
    explicit FontSet(FontFiles files);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Whether at least the Latin font opened.
    bool Usable() const { return _reference[0][0] != nullptr; }
    const FontFiles& Files() const { return _files; }

    float Advance(uint32_t codePoint, const engine::ui::FontFace& face) const override;
    float LineHeight(const engine::ui::FontFace& face) const override;
    // Distance from a line's top to its baseline, and a face's own ascent, at font size `size`.
    float Ascent(float size) const { return Ascent(FaceId::Latin, size); }
    float Ascent(FaceId face, float size) const;

    // The face a character is drawn from. Han characters come from the Korean face in a Korean text
    // (one with Hangul in it) and from the Japanese face otherwise; both are a full em wide.
    FaceId FaceFor(uint32_t codePoint, bool koreanText = false) const;
    // A font opened at `pixelSize` for rasterising (kept open); null when that face is missing.
    _TTF_Font* Sized(FaceId face, int pixelSize, bool bold, bool italic);

  private:
    _TTF_Font* Reference(FaceId face, bool bold) const;
    _TTF_Font* OpenFace(FaceId face, int size, bool bold) const;

    FontFiles _files;
    bool _ttfStarted = false;
    // Fonts at the reference size the metrics are read at, per face, regular and bold.
    std::array<std::array<_TTF_Font*, 2>, 3> _reference{};
    mutable std::unordered_map<uint64_t, float> _advances;  // face, bold, code point -> reference advance
    std::map<std::tuple<int, int, bool, bool>, _TTF_Font*> _sized;
};

// Hangul syllables and jamo.
bool IsHangul(uint32_t cp);

}  // namespace render
