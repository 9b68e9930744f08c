#pragma once
// The triangles of a UI image in its own local space: whole, nine-sliced, or filled part-way
// (horizontal, vertical and the three radial fills). No GL here, so the shapes test headless.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

namespace render {

struct ImageCorner {
    engine::Vec2 position{0};  // local space
    engine::Vec2 uv{0};
};

struct ImageShape {
    engine::ui::ImageType type = engine::ui::ImageType::Simple;
    engine::ui::FillMethod fillMethod = engine::ui::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool fillCenter = true;
    engine::ui::Rect rect;            // the drawn rect, local space
    engine::Vec2 uvMin{0}, uvMax{1};  // the sprite's part of its texture
    engine::Vec4 border{0};           // left, bottom, right, top in local units (sliced)
    engine::Vec4 uvBorder{0};         // the same borders in texture fractions
};

// Three corners per triangle; empty when nothing shows (a fill amount of 0, an empty rect).
std::vector<ImageCorner> ImageTriangles(const ImageShape& shape);

// The shape an Image asks for, with its sprite's texture coordinates for a texture of `textureSize`
// pixels (the whole texture when the image has no sprite).
ImageShape ShapeOf(const engine::ui::Image& image, engine::Vec2 textureSize);

}  // namespace render
