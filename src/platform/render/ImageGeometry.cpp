/*
 * Turns the description of a UI image into a flat list of triangle corners with positions and
 * texture coordinates. ShapeOf gathers the image's settings and converts its sprite's pixel
 * measures; ImageTriangles then picks the whole quad, nine slices, a straight fill or a radial
 * fill. Apart from slicing, the shapes are worked out in fractions of the rect and go through
 * Mapper, so a partial fill crops the sprite instead of squeezing it.
 */
#include "platform/render/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace render {
namespace {

using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::ImageType;

// For a rect at x 10 with width 200 and u from 0.5 to 1, fx 0.25 gives x 60 and u 0.625.
struct Mapper {
    const ImageShape& s;
    // (fx, fy) are fractions of the rect; the texture follows the same fractions of the sprite.
    ImageCorner At(float fx, float fy) const {
        return {{s.rect.x + fx * s.rect.width, s.rect.y + fy * s.rect.height},
                {s.uvMin.x + fx * (s.uvMax.x - s.uvMin.x), s.uvMin.y + fy * (s.uvMax.y - s.uvMin.y)}};
    }
};

// Takes the corners in order around the outline and splits along a to c. Callers here start at the
// lower left and go up first, which winds the triangles clockwise with y up.
void Quad(std::vector<ImageCorner>& out, const ImageCorner& a, const ImageCorner& b, const ImageCorner& c,
          const ImageCorner& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

void Sliced(const ImageShape& s, std::vector<ImageCorner>& out) {
    // Borders larger than the rect shrink together, as a button squeezed below its sprite does.
    float l = s.border.x, b = s.border.y, r = s.border.z, t = s.border.w;
    // Borders of 40 and 40 in a width of 40 are scaled by 0.5 to 20 each, which leaves the middle
    // column empty, and the loop skips it. The texture borders are not scaled, so the whole border
    // picture is squeezed into the smaller strip.
    const float sx = l + r > s.rect.width && l + r > 0 ? s.rect.width / (l + r) : 1.f;
    const float sy = b + t > s.rect.height && b + t > 0 ? s.rect.height / (b + t) : 1.f;
    l *= sx, r *= sx, b *= sy, t *= sy;
    const float xs[4] = {s.rect.x, s.rect.x + l, s.rect.XMax() - r, s.rect.XMax()};
    const float ys[4] = {s.rect.y, s.rect.y + b, s.rect.YMax() - t, s.rect.YMax()};
    const float us[4] = {s.uvMin.x, s.uvMin.x + s.uvBorder.x, s.uvMax.x - s.uvBorder.z, s.uvMax.x};
    const float vs[4] = {s.uvMin.y, s.uvMin.y + s.uvBorder.y, s.uvMax.y - s.uvBorder.w, s.uvMax.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !s.fillCenter) continue;
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Quad(out, {{xs[i], ys[j]}, {us[i], vs[j]}}, {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}},
                 {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}}, {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}});
        }
}

// Where a ray from `c` at `angle` (radians, counter-clockwise from +x) leaves the unit square.
Vec2 Exit(Vec2 c, float angle) {
    const Vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e9f;
    // The nearest side crossed wins. Components under the threshold count as parallel to that
    // side: at 90 degrees the cosine rounds to a tiny negative number, and from a centre at x 0
    // that would give a distance of 0 and an exit at the centre itself.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return glm::clamp(c + d * t, Vec2(0), Vec2(1));
}

// Builds a fan around the fill's centre. A clockwise full-turn fill of 0.25 from origin 0 runs
// from 270 to 180 degrees; the corner at 225 splits it, giving two triangles through (0.5, 0), (0,
// 0) and (0, 0.5). Triangles wind the way the fill turns, so counter-clockwise fills wind opposite
// to Quad's.
void Radial(const ImageShape& s, std::vector<ImageCorner>& out) {
    constexpr float kPi = 3.14159265358979f;
    const int o = std::clamp(s.fillOrigin, 0, 3);
    Vec2 centre;
    float lo, range;  // the fillable angles: [lo, lo + range]
    switch (s.fillMethod) {
        case FillMethod::Radial90: {
            static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float los[4] = {0, -90, 180, 90};
            centre = corners[o], lo = los[o], range = 90;
            break;
        }
        case FillMethod::Radial180: {
            static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float los[4] = {0, -90, 180, 90};
            centre = edges[o], lo = los[o], range = 180;
            break;
        }
        default: {
            // A full turn starting from the origin edge's direction.
            static const float starts[4] = {270, 180, 90, 0};
            // Both ends of the range point the same way, so either turning direction starts at the
            // same edge.
            centre = {0.5f, 0.5f}, lo = starts[o] - 360, range = 360;
            break;
        }
    }
    const float sweep = range * std::clamp(s.fillAmount, 0.f, 1.f);
    if (sweep <= 0) return;
    // Clockwise runs down from the top of the range; counter-clockwise up from its bottom.
    const float a0 = s.fillClockwise ? lo + range : lo;
    const float a1 = s.fillClockwise ? a0 - sweep : a0 + sweep;
    std::vector<float> angles{a0};
    // The square's corners as seen from the centre break the outline into straight pieces.
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 d = corner - centre;
        // In a quarter fill one corner is the centre itself and has no direction.
        if (glm::length(d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180 / kPi;
        // atan2 answers within -180 to 180 while the sweep can reach 360, so whole turns are
        // tried. The product is negative only strictly between the two ends, whichever is larger.
        for (float k = -720; k <= 720; k += 360)
            if ((a + k - a0) * (a + k - a1) < 0) angles.push_back(a + k);
    }
    angles.push_back(a1);
    std::sort(angles.begin(), angles.end(),
              [&](float x, float y) { return s.fillClockwise ? x > y : x < y; });
    const Mapper m{s};
    const ImageCorner mid = m.At(centre.x, centre.y);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 p = Exit(centre, angles[i] * kPi / 180), q = Exit(centre, angles[i + 1] * kPi / 180);
        // A corner that rounding puts just beside an end of the sweep would add a sliver without
        // area.
        if (glm::length(p - q) < 1e-6f) continue;
        out.insert(out.end(), {mid, m.At(p.x, p.y), m.At(q.x, q.y)});
    }
}

}  // namespace

std::vector<ImageCorner> ImageTriangles(const ImageShape& s) {
    std::vector<ImageCorner> out;
    if (s.rect.width <= 0 || s.rect.height <= 0) return out;
    const Mapper m{s};
    switch (s.type) {
        case ImageType::Sliced:
            // Without borders there is nothing to slice, and the whole quad below is drawn.
            if (s.border != engine::Vec4(0)) {
                Sliced(s, out);
                return out;
            }
            break;
        case ImageType::Filled: {
            const float f = std::clamp(s.fillAmount, 0.f, 1.f);
            if (f <= 0) return out;
            if (s.fillMethod == FillMethod::Horizontal || s.fillMethod == FillMethod::Vertical) {
                const bool horizontal = s.fillMethod == FillMethod::Horizontal;
                // A fill of 0.25 covers 0.75 to 1 for origin 1, and 0 to 0.25 for other values.
                const float from = s.fillOrigin == 1 ? 1 - f : 0, to = s.fillOrigin == 1 ? 1 : f;
                if (horizontal)
                    Quad(out, m.At(from, 0), m.At(from, 1), m.At(to, 1), m.At(to, 0));
                else
                    Quad(out, m.At(0, from), m.At(0, to), m.At(1, to), m.At(1, from));
                return out;
            }
            Radial(s, out);
            return out;
        }
        default:
            break;
    }
    Quad(out, m.At(0, 0), m.At(0, 1), m.At(1, 1), m.At(1, 0));
    return out;
}

ImageShape ShapeOf(const engine::ui::Image& image, engine::Vec2 textureSize) {
    ImageShape s;
    s.type = image.imageType;
    s.fillMethod = image.fillMethod;
    s.fillOrigin = image.fillOrigin;
    s.fillClockwise = image.fillClockwise;
    s.fillAmount = image.FillAmount();
    s.fillCenter = image.fillCenter;
    s.rect = image.DrawnRect();
    // Without a sprite or a usable texture size the defaults stay: the full texture and no
    // borders, so a sliced image becomes a plain quad.
    if (const engine::ui::SpriteInfo* sprite = image.SpriteData();
        sprite && textureSize.x > 0 && textureSize.y > 0) {
        s.uvMin = sprite->rect.Min() / textureSize;
        s.uvMax = sprite->rect.Max() / textureSize;
        const float ppu = image.PixelsPerUnit() > 0 ? image.PixelsPerUnit() : 1.f;
        // Sprite borders are in pixels. A border of 16 at 2 pixels per unit on a texture 64 wide
        // is 8 local units and 0.25 of the texture.
        s.border = sprite->border / ppu;
        s.uvBorder = sprite->border / engine::Vec4(textureSize, textureSize);
    }
    return s;
}

}  // namespace render
