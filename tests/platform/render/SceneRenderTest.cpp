// The scene pass: where things land, and what light, ambient colours, fog and tints do to them.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderFixture.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Light.h"
#include "platform/scene/Materials.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/scene/TrailRenderer.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::Vec3;
using rendertest::Rgb;

// Scene builders and a pixel count shared by the tests below. The inherited member `engine` has
// the same name as the namespace: `engine->` reaches the running engine and `engine::` the
// namespace, which works because C++ considers only namespaces and types for a name before `::`.
// The two Lit overloads are unrelated: one makes a material, the other counts bright pixels.
class SceneRenderTest : public rendertest::RenderTest {
  protected:
    // The mesh name doubles as the object's name. The scale multiplies a mesh one unit across, so
    // a cube at the origin with Vec3(4) has its front face at z = -2. The material is shared with
    // the caller, not copied.
    engine::MeshRenderer* MakeMesh(const std::string& mesh, Vec3 position, engine::MaterialPtr material,
                                   Vec3 scale = Vec3(1)) {
        engine::GameObject* go = engine->CreateObject(mesh);
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<engine::MeshFilter>()->mesh = engine::Meshes::Get(mesh);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    engine::Light* MakeSun(Vec3 euler = {50, -30, 0}) {
        engine::GameObject* go = engine->CreateObject("Sun");
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<engine::Light>();
    }
    static engine::MaterialPtr Lit(Color c) {
        auto m = std::make_shared<engine::Material>("Standard");
        m->SetMainColor(c);
        return m;
    }
    // A box's pixels: anything brighter than the black background.
    int Lit(int x0, int y0, int x1, int y1) const {
        // The upper bounds are excluded, so a window from cx - 3 to cx + 3 holds 6 pixels a side
        // and 36 in all.
        return Count(x0, y0, x1, y1, [](Rgb p) { return p.r + p.g + p.b > 30; });
    }
};

TEST_F(SceneRenderTest, LitBoxAppearsWhereTheCameraProjectsIt) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        // Resetting first destroys the old engine before the new one is built; assignment alone
        // would have both alive for a moment. The screen size, camera, sun and box must then be
        // made again, since nothing obtained from the old engine may be used.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine->SetScreenSize(kWidth, kHeight);
        engine::Camera* cam = MakeCamera();
        cam->orthographic = ortho;
        MakeSun();
        // Off centre, so that a wrong projection shows: a box in the middle would land in the same
        // place under almost any scale.
        const Vec3 at(2.5f, 1, 0);
        MakeMesh("Cube", at, Lit(Color::White()));
        Draw();
        const Vec3 screen = cam->WorldToScreenPoint(at);
        const int cx = static_cast<int>(screen.x), cy = static_cast<int>(screen.y);
        // Keeps the sampling window below well inside the screen. It is an ASSERT because the
        // later counts mean nothing if the box is at the edge.
        ASSERT_GT(cx, 10);
        ASSERT_LT(cx, kWidth - 10);
        // The centre is covered, the opposite side of the screen is not.
        EXPECT_EQ(Lit(cx - 3, cy - 3, cx + 3, cy + 3), 36);
        EXPECT_EQ(Lit(0, 0, kWidth / 2 - 20, kHeight), 0);
        // Its width on screen is that of its projected vertical edges.
        float lo = 1e9f, hi = -1e9f;
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                // Near and far edges both count. In perspective, seen from x = 0 at 10 units, the
                // left limit comes from the far edge (2 / 10.5) and the right limit from the near
                // one (3 / 9.5). In the orthographic view near and far edges fall together.
                const float x = cam->WorldToScreenPoint(at + Vec3(dx, 0, dz)).x;
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        // One row through the box's centre, across the whole width, so stray lit pixels anywhere
        // on it would also make the count too large.
        const int row = Count(0, cy, kWidth, cy + 1, [](Rgb p) { return p.r + p.g + p.b > 30; });
        EXPECT_NEAR(row, hi - lo, 2);
    }
}

TEST_F(SceneRenderTest, LightAmbientAndFogChangeThePicture) {
    // The steps below build on one another: each changes a few settings and keeps the rest, so
    // their order matters.
    MakeCamera();
    engine::Light* sun = MakeSun({0, 0, 0});  // shining along +z, straight at the box's front
    MakeMesh("Cube", {0, 0, 0}, Lit(Color::White()), Vec3(4));
    // Draws a new frame before sampling, so a changed setting is in the mean it returns.
    auto centre = [&] {
        Draw();
        return Mean(kWidth / 2 - 5, kHeight / 2 - 5, kWidth / 2 + 5, kHeight / 2 + 5);
    };
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    rs.ambientMode = engine::AmbientMode::Flat;
    // With ambient black the sun is the sole source of light, and turning it off in the next step
    // must leave the face black.
    rs.ambientSkyColor = Color::Black();
    const Rgb lit = centre();
    EXPECT_GT(lit.r, 240);

    sun->intensity = 0;
    const Rgb dark = centre();
    EXPECT_LT(dark.r + dark.g + dark.b, 10);

    rs.ambientSkyColor = {0, 0.5f, 0, 1};
    const Rgb green = centre();
    // Half of 255 is about 128: a white surface returns the ambient colour unchanged.
    EXPECT_NEAR(green.g, 128, 4);
    EXPECT_LT(green.r + green.b, 10);

    // Trilight: the front face looks sideways and takes the equator colour.
    rs.ambientMode = engine::AmbientMode::Trilight;
    // The sky colour is still green from the step before, so the low green value checked below
    // shows that the sky does not reach this face.
    rs.ambientEquatorColor = {0.5f, 0, 0, 1};
    const Rgb equator = centre();
    EXPECT_NEAR(equator.r, 128, 4);
    EXPECT_LT(equator.g, 10);

    rs.fog = true;
    // Blue is absent from the red surface, so the blue channel measures the fog's share and the
    // red channel what is left of the surface.
    rs.fogColor = {0, 0, 1, 1};
    rs.fogMode = engine::FogMode::Linear;
    rs.fogStartDistance = 0;
    rs.fogEndDistance = 16;  // the front face is 8 away: half fog
    const Rgb fogged = centre();
    EXPECT_NEAR(fogged.b, 128, 6);
    // The surface's red of 128 is halved by the fog.
    EXPECT_NEAR(fogged.r, 64, 6);

    // The exponential fogs at the front face's distance of 8.
    rs.fogDensity = 0.1f;
    // Density times distance is 0.1 * 8 = 0.8, and its square is 0.64. The clear shares are
    // therefore about 0.45 and 0.53.
    const struct {
        engine::FogMode mode;
        float clear;  // the share of the surface's own colour
    } fogs[] = {{engine::FogMode::Exponential, std::exp(-0.8f)},
                {engine::FogMode::ExponentialSquared, std::exp(-0.64f)}};
    for (const auto& f : fogs) {
        SCOPED_TRACE(static_cast<int>(f.mode));
        rs.fogMode = f.mode;
        const Rgb c = centre();
        EXPECT_NEAR(c.r, 128 * f.clear, 6);
        // Blue tells the two modes apart: about 140 for the exponential fog and 121 for the
        // squared one, further apart than the tolerances reach.
        EXPECT_NEAR(c.b, 255 * (1 - f.clear), 6);
    }
}

TEST_F(SceneRenderTest, CutOutMaterialsDropTheirClearPixelsAndHideWhatIsBehind) {
    MakeCamera();
    // A white texture, clear on its left half.
    testsupport::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_Rect clearHalf{0, 0, 2, 4};
    // The clear half stays white in its colour channels and differs in alpha alone, so a shader
    // that ignored alpha would show a full white quad.
    SDL_FillRect(s, &clearHalf, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    const std::string png = dir.File("half-clear.png");
    ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    SDL_FreeSurface(s);
    auto cut = std::make_shared<engine::Material>("Unlit/Transparent Cutout");
    cut->SetMainTexture(png);
    MakeMesh("Quad", {0, 0, 0}, cut, Vec3(6));
    auto red = std::make_shared<engine::Material>("Unlit/Color");
    red->SetMainColor({1, 0, 0, 1});
    // Two units further back but 8 wide against 6, so it lies behind both sample areas. Dropped
    // pixels of the nearer quad must leave no depth behind, or the red would be missing on the
    // left.
    MakeMesh("Quad", {0, 0, 2}, red, Vec3(8));
    Draw();
    // Both samples keep 20 pixels away from the seam in the middle, where the clear and white
    // halves meet.
    const Rgb left = Mean(kWidth / 2 - 30, kHeight / 2 - 5, kWidth / 2 - 20, kHeight / 2 + 5);
    const Rgb right = Mean(kWidth / 2 + 20, kHeight / 2 - 5, kWidth / 2 + 30, kHeight / 2 + 5);
    EXPECT_GT(left.r, 240);  // the red quad shows through the hole
    // White has full red too, so it is the low green that proves the hole. On the right, high
    // green likewise rules out the red quad.
    EXPECT_LT(left.g, 10);
    EXPECT_GT(right.g, 240);  // the cut-out's white hides it
}

TEST_F(SceneRenderTest, TintColourAndSharedMaterialChangesShowOnTheNextFrame) {
    MakeCamera();
    auto additive = std::make_shared<engine::Material>("Particles/Additive");
    additive->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1});
    MakeMesh("Quad", {0, 0, 0}, additive, Vec3(4));
    Draw();
    const Rgb neutral = Mean(150, 110, 170, 130);
    EXPECT_GT(neutral.r, 240);  // a doubled middle grey is white

    // The renderer holds the same Material object, so the change needs no second
    // SetSharedMaterial.
    additive->SetColor("_TintColor", {0.5f, 0, 0, 1});
    Draw();
    const Rgb red = Mean(150, 110, 170, 130);
    EXPECT_GT(red.r, 240);
    // Additive drawing cannot darken a pixel, so this also shows that the white of the previous
    // frame was cleared.
    EXPECT_LT(red.g + red.b, 10);
}

TEST_F(SceneRenderTest, BlendShapeWeightsMoveTheDrawnVertices) {
    MakeCamera();
    // A copy, so the added shape does not end up in the mesh that Meshes::Get handed out.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Meshes::Get("Quad"));
    engine::BlendShape shift{"shift", {}};
    // One delta for each vertex, all equal, so the quad slides 3 units to the right without
    // changing its form.
    for (size_t i = 0; i < mesh->vertices.size(); ++i) shift.deltaVertices.push_back(Vec3(3, 0, 0));
    mesh->blendShapes.push_back(shift);
    engine::GameObject* go = engine->CreateObject("face");
    auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    auto unlit = std::make_shared<engine::Material>("Unlit/Color");
    skin->SetSharedMaterial(unlit);
    Draw();
    EXPECT_GT(Lit(155, 115, 165, 125), 90);
    // The window is centred about 62 pixels right of the middle, where 3 units at roughly 21
    // pixels each will put the quad.
    EXPECT_EQ(Lit(215, 115, 230, 125), 0);
    // Weights run to 100, which applies the deltas in full.
    skin->SetBlendShapeWeight("shift", 100);
    Draw();
    // The old place must be empty: the vertices have moved, not been drawn a second time.
    EXPECT_EQ(Lit(155, 115, 165, 125), 0);
    EXPECT_GT(Lit(215, 115, 230, 125), 140);
}

TEST_F(SceneRenderTest, TrailDrawsARibbonAlongItsPath) {
    engine::Camera* cam = MakeCamera();
    engine::GameObject* go = engine->CreateObject("trail");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = {1, 1, 0, 1};
    // Eleven positions from x = -3 to x = 3 in steps of 0.6, with a frame run at each so that the
    // trail can record it.
    for (int i = 0; i <= 10; ++i) {
        go->transform()->SetPosition({-3.f + 0.6f * static_cast<float>(i), 0, 0});
        Frames(1);
    }
    Draw();
    ASSERT_GE(trail->PositionCount(), 2);
    // Measured one unit inside each end of the path, so the exact shape of the ribbon's ends does
    // not matter.
    const Vec3 a = cam->WorldToScreenPoint({-2, 0, 0}), b = cam->WorldToScreenPoint({2, 0, 0});
    const auto yellow = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b < 40; };
    const int y = static_cast<int>(a.y);
    // The window is 4 pixels high, and nine tenths of its area must be yellow.
    EXPECT_GT(Count(static_cast<int>(a.x), y - 2, static_cast<int>(b.x), y + 2, yellow),
              static_cast<int>((b.x - a.x) * 4 * 0.9f));
    // Nothing above or below the ribbon's half width.
    EXPECT_EQ(Count(0, y + 15, kWidth, kHeight, yellow), 0);
}

TEST_F(SceneRenderTest, TextMeshIsPlacedByItsAnchor) {
    engine::Camera* cam = MakeCamera();
    engine::GameObject* go = engine->CreateObject("label");
    go->transform()->SetPosition({1, 0.5f, 0});
    auto* text = go->AddComponent<engine::TextMesh>();
    text->text = "HHHH";
    text->fontSize = 20;
    text->characterSize = 0.5f;  // lines one world unit high
    go->AddComponent<engine::MeshRenderer>();
    // Computed once: the object stays put while the loop changes its anchor, so the ink must move
    // around this point.
    const Vec3 at = cam->WorldToScreenPoint({1, 0.5f, 0});
    struct Case {
        engine::TextAnchor anchor;
        float fx, fy;  // where the anchor point sits in the ink's box: 0 left/bottom, 1 right/top
    };
    for (const Case& c :
         {Case{engine::TextAnchor::MiddleCenter, 0.5f, 0.5f}, Case{engine::TextAnchor::UpperLeft, 0, 1},
          Case{engine::TextAnchor::LowerRight, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->anchor = c.anchor;
        Draw();
        // The box starts inside out, so the first ink pixel sets all four sides; without ink x1
        // stays -1.
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y).r > 100)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ASSERT_GE(x1, 0) << "no ink";
        // Glyph ink sits inside the line box, a few pixels in from its edges.
        EXPECT_NEAR(x0 + (x1 - x0) * c.fx, at.x, 6);
        // Rows count upwards from the bottom, so fy = 1 picks y1, the top of the ink, for
        // UpperLeft.
        EXPECT_NEAR(y0 + (y1 - y0) * c.fy, at.y, 6);
        // A tiny speck at the anchor point would pass the position checks, so the ink must also be
        // wide.
        EXPECT_GT(x1 - x0, 40);
    }
}

}  // namespace
