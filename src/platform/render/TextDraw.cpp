/*
 * Turns a finished text layout into textured quads, one per visible glyph, in a draw list. For
 * each line it finds a shared baseline, then walks the runs with a pen, fetching glyph cells from
 * the atlas and moving the corners into the world. Positions are worked out in the placement's
 * local space with y upwards, so lines go down from topLeft.
 */
#include "platform/render/TextDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Utf8.h"

namespace render {

int RasterSize(float size, float unitScale, float pixelsPerUnit) {
    const float px = size * unitScale * pixelsPerUnit;
    return std::clamp(static_cast<int>(std::lround(px)), 6, 160);
}

void EmitText(const engine::ui::TextLayout& layout, const TextPlacement& p, FontSet& fonts, GlyphAtlas& atlas,
              DrawList& out) {
    using engine::Vec2;
    using engine::Vec3;
    using engine::Vec4;
    // The whole text is scanned first, so one Hangul character influences the choice of face for
    // all characters, even those before it.
    bool korean = false;
    for (const auto& line : layout.lines)
        for (const auto& seg : line.segments)
            for (const auto& cp : engine::ui::DecodeUtf8(seg.text)) korean = korean || IsHangul(cp.value);
    for (const auto& line : layout.lines) {
        float lineSize = 0;
        for (const auto& seg : line.segments)
            lineSize = std::max(lineSize, static_cast<float>(seg.style.size));
        // A line without any sized run has nothing to draw.
        if (lineSize <= 0) continue;
        // The tallest run sets the baseline, the way the line's height was measured.
        const float baseline = p.topLeft.y - (line.y + fonts.Ascent(lineSize)) * p.unitScale;
        for (const auto& seg : line.segments) {
            const float size = static_cast<float>(seg.style.size);
            const engine::ui::FontFace face{"", seg.style.size, seg.style.bold, seg.style.italic};
            // A run's own colour replaces the text's, under the text's fade.
            const bool own = seg.style.color.has_value();
            const engine::Color c = own ? *seg.style.color : p.color;
            const Vec4 color(c.r, c.g, c.b, own ? c.a * p.alpha : c.a);
            const int raster = RasterSize(size, p.unitScale, p.pixelsPerUnit);
            // Undoes the rounding and clamping of the raster size: size 100 at scale 0.1 and 20
            // pixels per unit is cut from 200 to 160 pixels, each 0.0625 wide, and still stands 10
            // units high.
            const float perPixel = size / static_cast<float>(raster) * p.unitScale;
            float pen = p.topLeft.x + (line.x + seg.x) * p.unitScale;
            for (const auto& cp : engine::ui::DecodeUtf8(seg.text)) {
                const FaceId id = fonts.FaceFor(cp.value, korean);
                const GlyphCell& g = atlas.Get(id, raster, seg.style.bold, seg.style.italic, cp.value);
                // A glyph without a texture draws nothing, but the pen still moves on below.
                if (g.texture) {
                    const float x0 = pen + g.left * perPixel;
                    const float x1 = x0 + static_cast<float>(g.width) * perPixel;
                    // Each cell hangs from its own face's ascent, so glyphs of different faces sit
                    // on one baseline.
                    const float y1 = baseline + fonts.Ascent(id, size) * p.unitScale;
                    const float y0 = y1 - static_cast<float>(g.height) * perPixel;
                    auto corner = [&](float x, float y, float u, float v) {
                        return Vertex{Vec3(p.toWorld * Vec4(x, y, 0, 1)), Vec2(u, v), color};
                    };
                    auto& v = out.Begin({g.texture});
                    AppendQuad(v, corner(x0, y0, g.uvTopLeft.x, g.uvBottomRight.y),
                               corner(x0, y1, g.uvTopLeft.x, g.uvTopLeft.y),
                               corner(x1, y1, g.uvBottomRight.x, g.uvTopLeft.y),
                               corner(x1, y0, g.uvBottomRight.x, g.uvBottomRight.y));
                    out.End();
                }
                // The advance is in font units, not raster pixels, so the raster size never shifts
                // the letters.
                pen += fonts.Advance(cp.value, face) * p.unitScale;
            }
        }
    }
}

}  // namespace render
