#pragma once
// Turns laid-out text into glyph quads. The layout comes from the UI model's LayOutText with this
// renderer's FontSet as the metrics, so the pen moves exactly as the layout measured.
#include "platform/render/GlyphAtlas.h"
#include "platform/render/VertexStream.h"
#include "platform/ui/TextLayout.h"

namespace render {

struct TextPlacement {
    engine::Mat4 toWorld{1};  // local space of the text's box to world space
    engine::Vec2 topLeft{0};  // the box's top-left corner in local space (y up)
    float unitScale = 1;      // local units per layout unit
    float pixelsPerUnit = 1;  // screen pixels per local unit, for the raster size
    engine::Color color;      // for segments without a colour of their own
    float alpha = 1;          // multiplies the alpha of segments with their own colour
};

// Appends the glyphs of `layout` to `out`, one run per glyph page.
void EmitText(const engine::ui::TextLayout& layout, const TextPlacement& place, FontSet& fonts,
              GlyphAtlas& atlas, DrawList& out);

// The raster size for text of `size` layout units: near the size it covers on the screen.
int RasterSize(float size, float unitScale, float pixelsPerUnit);

}  // namespace render
