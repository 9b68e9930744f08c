#pragma once
// Rasterised glyphs packed into coverage textures, one set per face, pixel size and style, made on
// first use and kept. A glyph's cell is the font's full line box (ascent over descent), so every
// glyph of a face sits on the baseline when its cell's top is put at the face's ascent line.
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/engine/Math.h"
#include "platform/render/FontSet.h"

namespace render {

struct GlyphCell {
    GLuint texture = 0;  // 0: nothing to draw (spaces, missing fonts)
    engine::Vec2 uvTopLeft{0}, uvBottomRight{0};
    float left = 0;  // pixels from the pen position to the cell's left edge
    int width = 0, height = 0;
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(FontSet& fonts) : _fonts(fonts) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const GlyphCell& Get(FaceId face, int pixelSize, bool bold, bool italic, uint32_t codePoint);
    size_t PageCount() const { return _pages.size(); }

  private:
    struct Page {
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0;
    };
    bool Place(int w, int h, GLuint& texture, int& x, int& y);

    FontSet& _fonts;
    std::vector<Page> _pages;
    std::map<std::tuple<int, int, bool, bool, uint32_t>, GlyphCell> _cells;
};

}  // namespace render
