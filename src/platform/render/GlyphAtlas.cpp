/*
 * Renders a glyph the first time it is asked for and answers later requests from a map. Get
 * rasterises through SDL_ttf, has Place reserve a rectangle on the newest page, uploads the alpha
 * channel there and stores the cell. Pages fill in rows from left to right, and a new page starts
 * when the last has no height left. The GL context must be current, at destruction too.
 */
#include "platform/render/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace render {
namespace {

constexpr int kPageSize = 1024;

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (const Page& p : _pages) glDeleteTextures(1, &p.texture);
}

// Reserves w by h pixels on the last page and returns the spot through the references, which stay
// untouched on false. Earlier pages are not searched again.
bool GlyphAtlas::Place(int w, int h, GLuint& texture, int& x, int& y) {
    if (w > kPageSize || h > kPageSize) return false;
    if (_pages.empty() || [&] {
            Page& p = _pages.back();
            // With x at 1000 and a row 20 high, a glyph 30 wide would end at 1030, so it moves to
            // x 0, 21 pixels further on in y. The height check has to follow, since it needs the
            // new y.
            if (p.x + w > kPageSize) p.x = 0, p.y += p.rowHeight + 1, p.rowHeight = 0;
            return p.y + h > kPageSize;
        }()) {
        Page page;
        glGenTextures(1, &page.texture);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        // Zeroed so that the gaps between glyphs sample as no coverage.
        std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampled as white with the coverage in alpha, so glyphs draw like any other texture.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        _pages.push_back(page);
    }
    Page& p = _pages.back();
    texture = p.texture;
    x = p.x;
    y = p.y;
    p.x += w + 1;  // a pixel of gap keeps linear filtering from bleeding between glyphs
    p.rowHeight = std::max(p.rowHeight, h);
    return true;
}

const GlyphCell& GlyphAtlas::Get(FaceId face, int pixelSize, bool bold, bool italic, uint32_t cp) {
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold, italic, cp);
    auto it = _cells.find(key);
    if (it != _cells.end()) return it->second;
    GlyphCell cell;
    TTF_Font* font = _fonts.Sized(face, pixelSize, bold, italic);
    if (font && cp != ' ' && cp != '\t' && cp != '\n') {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance);
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, white)) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            GLuint texture = 0;
            int x = 0, y = 0;
            if (argb && Place(argb->w, argb->h, texture, x, y)) {
                std::vector<uint8_t> coverage(static_cast<size_t>(argb->w) * argb->h);
                SDL_LockSurface(argb);
                for (int row = 0; row < argb->h; ++row) {
                    // Rows are stepped by pitch because SDL may pad them. The coverage copy has no
                    // padding, which is why the upload needs an unpack alignment of 1.
                    const auto* src = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(row) * argb->pitch);
                    for (int col = 0; col < argb->w; ++col)
                        coverage[static_cast<size_t>(row) * argb->w + col] =
                            static_cast<uint8_t>(src[col] >> 24);
                }
                SDL_UnlockSurface(argb);
                glBindTexture(GL_TEXTURE_2D, texture);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, argb->w, argb->h, GL_RED, GL_UNSIGNED_BYTE,
                                coverage.data());
                cell.texture = texture;
                // Surface row 0 is the top of the glyph and gets the smallest v. A glyph 32 wide
                // at x 256 spans u from 0.25 to 0.28125.
                cell.uvTopLeft = {static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize};
                cell.uvBottomRight = {static_cast<float>(x + argb->w) / kPageSize,
                                      static_cast<float>(y + argb->h) / kPageSize};
                // The rendered cell starts at the glyph's left bearing when that reaches left of the pen.
                cell.left = static_cast<float>(std::min(0, minx));
                cell.width = argb->w;
                cell.height = argb->h;
            }
            if (argb) SDL_FreeSurface(argb);
            SDL_FreeSurface(s);
        }
    }
    // Empty cells are stored too, so a glyph that failed to render is not tried again. Map nodes
    // do not move on insertion, so references handed out earlier stay valid.
    return _cells.emplace(key, cell).first->second;
}

}  // namespace render
