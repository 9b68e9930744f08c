/*
 * Measures and opens fonts for text, choosing a face per character. The constructor opens
 * reference fonts at one size; FaceFor checks their glyphs, and the metric methods scale their
 * numbers to the requested size. Sized opens fonts for drawing on demand and keeps them until
 * destruction. When the regular Latin font did not open, advances and line heights come from the
 * approximate metrics instead.
 */
#include "platform/render/FontSet.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>

namespace render {
namespace {

// Metrics are read at this size and scaled linearly, so layout does not depend on hinting at
// whatever size a text happens to be drawn.
constexpr int kReferenceSize = 64;

}  // namespace

bool IsHangul(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xD7B0 && cp <= 0xD7FF);
}

FontSet::FontSet(FontFiles files) : _files(std::move(files)) {
    // SDL_ttf counts its users: each font set holds one reference, released in the destructor.
    if (TTF_Init() != 0) return;
    _ttfStarted = true;
    for (int f = 0; f < 3; ++f)
        for (int b = 0; b < 2; ++b)
            _reference[f][b] = OpenFace(static_cast<FaceId>(f), kReferenceSize, b == 1);
}

FontSet::~FontSet() {
    for (auto& faces : _reference)
        for (_TTF_Font* font : faces)
            if (font) TTF_CloseFont(font);
    // Fonts have to be closed before TTF_Quit, which may shut the library down.
    for (auto& [key, font] : _sized)
        if (font) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

_TTF_Font* FontSet::OpenFace(FaceId face, int size, bool bold) const {
    TTF_Font* font = nullptr;
    switch (face) {
        case FaceId::Latin:
            // A real bold file returns here, so the synthetic bold style below is not laid over
            // it.
            if (bold && !_files.latinBold.empty()) return TTF_OpenFont(_files.latinBold.c_str(), size);
            if (!_files.latin.empty()) font = TTF_OpenFont(_files.latin.c_str(), size);
            break;
        case FaceId::Korean:
            if (!_files.cjk.empty()) font = TTF_OpenFontIndex(_files.cjk.c_str(), size, _files.koreanFace);
            break;
        case FaceId::Japanese:
            if (!_files.cjk.empty()) font = TTF_OpenFontIndex(_files.cjk.c_str(), size, _files.japaneseFace);
            break;
    }
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

_TTF_Font* FontSet::Reference(FaceId face, bool bold) const {
    TTF_Font* f = _reference[static_cast<int>(face)][bold ? 1 : 0];
    // A missing CJK face borrows the Latin font of the same weight; the result is null when that
    // is missing too.
    return f ? f : _reference[0][bold ? 1 : 0];
}

FaceId FontSet::FaceFor(uint32_t cp, bool koreanText) const {
    // Below U+2E80 the Latin font goes first. Code points under U+2000 stay Latin even without a
    // glyph, while a symbol such as U+2192 that Latin lacks goes on to the CJK faces.
    if (cp < 0x2E80 && !IsHangul(cp)) {
        if (_reference[0][0] && TTF_GlyphIsProvided32(_reference[0][0], cp)) return FaceId::Latin;
        if (cp < 0x2000 || !_reference[2][0]) return FaceId::Latin;
    }
    if ((IsHangul(cp) || koreanText) && _reference[1][0] && TTF_GlyphIsProvided32(_reference[1][0], cp))
        return FaceId::Korean;
    if (_reference[2][0] && TTF_GlyphIsProvided32(_reference[2][0], cp)) return FaceId::Japanese;
    return FaceId::Latin;
}

float FontSet::Advance(uint32_t cp, const engine::ui::FontFace& face) const {
    if (!Usable()) return engine::ui::ApproximateFontMetrics().Advance(cp, face);
    const FaceId id = FaceFor(cp);
    // The code point fills the low 32 bits, bold is bit 32 and the face starts at bit 40, so the
    // parts cannot overlap.
    const uint64_t key = (static_cast<uint64_t>(id) << 40) | (static_cast<uint64_t>(face.bold) << 32) | cp;
    auto it = _advances.find(key);
    float reference;
    if (it != _advances.end()) {
        reference = it->second;
    } else {
        int minx, maxx, miny, maxy, advance = 0;
        // A glyph without metrics counts as half an em, 32 units at the reference size. An advance
        // of 40 there becomes 40 * 16 / 64 = 10 at size 16.
        if (TTF_GlyphMetrics32(Reference(id, face.bold), cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
            advance = kReferenceSize / 2;
        reference = static_cast<float>(advance);
        _advances.emplace(key, reference);
    }
    return reference * static_cast<float>(face.size) / kReferenceSize;
}

float FontSet::LineHeight(const engine::ui::FontFace& face) const {
    if (!Usable()) return engine::ui::ApproximateFontMetrics().LineHeight(face);
    return static_cast<float>(TTF_FontLineSkip(Reference(FaceId::Latin, face.bold))) *
           static_cast<float>(face.size) / kReferenceSize;
}

float FontSet::Ascent(FaceId face, float size) const {
    TTF_Font* f = Reference(face, false);
    if (!f) return size * 0.8f;
    return static_cast<float>(TTF_FontAscent(f)) * size / kReferenceSize;
}

_TTF_Font* FontSet::Sized(FaceId face, int pixelSize, bool bold, bool italic) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold, italic);
    auto it = _sized.find(key);
    if (it != _sized.end()) return it->second;
    TTF_Font* font = OpenFace(face, pixelSize, bold);
    if (!font && face != FaceId::Latin) font = OpenFace(FaceId::Latin, pixelSize, bold);
    // Adding to the current style keeps a synthetic bold that OpenFace may have set; italic alone
    // would clear it.
    if (font && italic) TTF_SetFontStyle(font, TTF_GetFontStyle(font) | TTF_STYLE_ITALIC);
    // A null result is stored as well, so a missing font is not looked for on disk again at each
    // call.
    _sized.emplace(key, font);
    return font;
}

}  // namespace render
