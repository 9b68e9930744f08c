// Image shapes without GL: how much of the rect each fill covers, and nine-slicing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ImageGeometry.h"
#include "platform/render/SurfaceStyle.h"

namespace {

using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::ImageType;
using render::ImageCorner;
using render::ImageShape;

float Area(const std::vector<ImageCorner>& t) {
    float a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec2 u = t[i + 1].position - t[i].position, v = t[i + 2].position - t[i].position;
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

// Whether a point lies inside one of the triangles.
bool Covers(const std::vector<ImageCorner>& t, Vec2 p) {
    auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const float d1 = side(t[i].position, t[i + 1].position, p);
        const float d2 = side(t[i + 1].position, t[i + 2].position, p);
        const float d3 = side(t[i + 2].position, t[i].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

ImageShape Filled(FillMethod method, int origin, bool clockwise, float amount) {
    ImageShape s;
    s.type = ImageType::Filled;
    s.fillMethod = method;
    s.fillOrigin = origin;
    s.fillClockwise = clockwise;
    s.fillAmount = amount;
    s.rect = {10, 20, 200, 100};
    return s;
}

TEST(ImageGeometryTest, RadialFillsCoverTheirAmountOfTheRectAndStayInside) {
    for (FillMethod m : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float amount : {0.25f, 0.5f, 0.6f, 1.f}) {
                    SCOPED_TRACE(testing::Message() << static_cast<int>(m) << " origin " << origin << " cw "
                                                    << cw << " amount " << amount);
                    const auto tris = render::ImageTriangles(Filled(m, origin, cw, amount));
                    // Equal angles do not cover equal areas of a rect, except at these amounts for the
                    // centred fills; check those exactly and the rest loosely.
                    if (m == FillMethod::Radial360 && (amount == 0.25f || amount == 0.5f))
                        EXPECT_NEAR(Area(tris), 20000 * amount, 1);
                    else if (amount == 1.f)
                        EXPECT_NEAR(Area(tris), 20000, 1);
                    else
                        EXPECT_NEAR(Area(tris), 20000 * amount, 20000 * 0.2f);
                    for (const ImageCorner& c : tris) {
                        EXPECT_GE(c.position.x, 10 - 1e-3f);
                        EXPECT_LE(c.position.x, 210 + 1e-3f);
                        EXPECT_GE(c.position.y, 20 - 1e-3f);
                        EXPECT_LE(c.position.y, 120 + 1e-3f);
                    }
                }
}

TEST(ImageGeometryTest, RadialFillStartsAtItsOriginAndTurnsItsWay) {
    // A full turn from the bottom, a quarter of it: clockwise reaches the lower-left, counter-clockwise
    // the lower-right.
    const auto cw = render::ImageTriangles(Filled(FillMethod::Radial360, 0, true, 0.25f));
    EXPECT_TRUE(Covers(cw, {30, 30}));
    EXPECT_FALSE(Covers(cw, {190, 30}));
    const auto ccw = render::ImageTriangles(Filled(FillMethod::Radial360, 0, false, 0.25f));
    EXPECT_TRUE(Covers(ccw, {190, 30}));
    EXPECT_FALSE(Covers(ccw, {30, 30}));
    // A corner fill from the lower-left corner, clockwise, starts along the left edge.
    const auto corner = render::ImageTriangles(Filled(FillMethod::Radial90, 0, true, 0.2f));
    EXPECT_TRUE(Covers(corner, {12, 110}));
    EXPECT_FALSE(Covers(corner, {200, 22}));
    EXPECT_TRUE(render::ImageTriangles(Filled(FillMethod::Radial360, 2, true, 0)).empty());
}

TEST(ImageGeometryTest, SlicedBordersKeepTheirSizeAndShrinkInSmallRects) {
    ImageShape s;
    s.type = ImageType::Sliced;
    s.rect = {0, 0, 100, 60};
    s.border = {10, 10, 10, 10};
    s.uvBorder = {0.25f, 0.25f, 0.25f, 0.25f};
    auto tris = render::ImageTriangles(s);
    EXPECT_NEAR(Area(tris), 6000, 1e-2);
    // The corner piece maps onto the sprite's corner: position (10, 10) sits at uv (0.25, 0.25).
    bool found = false;
    for (const ImageCorner& c : tris)
        if (glm::length(c.position - Vec2(10, 10)) < 1e-4f) {
            found = true;
            EXPECT_NEAR(c.uv.x, 0.25f, 1e-5f);
            EXPECT_NEAR(c.uv.y, 0.25f, 1e-5f);
        }
    EXPECT_TRUE(found);
    s.fillCenter = false;
    EXPECT_NEAR(Area(render::ImageTriangles(s)), 6000 - 80 * 40, 1e-2);
    EXPECT_FALSE(Covers(render::ImageTriangles(s), {50, 30}));
    // A rect narrower than both borders squeezes them, never turns them inside out.
    s.fillCenter = true;
    s.rect = {0, 0, 12, 60};
    tris = render::ImageTriangles(s);
    EXPECT_NEAR(Area(tris), 12 * 60, 1e-2);
    for (const ImageCorner& c : tris) EXPECT_LE(c.position.x, 12 + 1e-4f);
}

TEST(SurfaceStyleTest, ShaderNamesChooseLightingAndBlending) {
    using render::Blend;
    struct Case {
        const char* shader;
        bool lit;
        Blend blend;
        bool cut;
    };
    const Case cases[] = {
        {"Standard", true, Blend::Opaque, false},
        {"Unlit/Texture", false, Blend::Opaque, false},
        {"Transparent/Diffuse", true, Blend::Alpha, false},
        {"Transparent/Cutout/Diffuse", true, Blend::Opaque, true},
        {"Particles/Additive", false, Blend::Additive, false},
        {"Particles/Alpha Blended", false, Blend::Alpha, false},
        {"Sprites/Default", false, Blend::Alpha, false},
        {"GUI/Text Shader", false, Blend::Alpha, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        const engine::Material m(c.shader);
        const render::SurfaceStyle s = render::StyleOf(&m);
        EXPECT_EQ(s.lit, c.lit);
        EXPECT_EQ(s.blend, c.blend);
        EXPECT_EQ(s.alphaCutoff >= 0, c.cut);
        // Blended surfaces draw after every solid one.
        EXPECT_EQ(s.queue >= engine::RenderQueue::kTransparent, c.blend != Blend::Opaque);
    }
}

}  // namespace
