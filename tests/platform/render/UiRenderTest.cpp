// The UI pass: images with fills and sprites, rich text colours, CJK glyphs, masks, and the model
// measuring text with the real fonts while a renderer lives.
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "RenderFixture.h"
#include "game/core/KvUtilityShot.h"
#include "platform/engine/Transform.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Materials.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
using rendertest::Rgb;

class UiRenderTest : public rendertest::RenderTest {
  protected:
    // An overlay canvas laid out at half the screen's resolution, so every unit is two pixels.
    Canvas* MakeCanvas() {
        engine::GameObject* go = engine->CreateObject("Canvas");
        RectTransform::Of(go);
        auto* s = go->AddComponent<CanvasScaler>();
        s->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        s->referenceResolution = {kWidth / 2.f, kHeight / 2.f};
        auto* c = go->AddComponent<Canvas>();
        c->Refresh();
        return c;
    }
    // A rect of `size` units whose lower-left corner is `pos` units from the canvas's lower-left.
    template <class T>
    T* Make(engine::Component* parent, Vec2 pos, Vec2 size) {
        engine::GameObject* go = engine->CreateObject("element");
        go->transform()->SetParent(parent->transform(), false);
        RectTransform* rt = RectTransform::Of(go);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go->AddComponent<T>();
    }
    static bool Colored(Rgb p) { return p.r + p.g + p.b > 60; }
};

TEST_F(UiRenderTest, FilledImageCoversItsFillOfTheRect) {
    Canvas* canvas = MakeCanvas();
    Image* image = Make<Image>(canvas, {20, 20}, {100, 50});  // pixels 40..240 x 40..140
    image->color = {0, 1, 0, 1};
    image->imageType = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        int x0, y0, x1, y1;  // the part that must be filled; the rest of the rect must not be
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, 40, 40, 140, 140},
        {FillMethod::Horizontal, 1, 0.5f, 140, 40, 240, 140},
        {FillMethod::Vertical, 0, 0.5f, 40, 40, 240, 90},
        {FillMethod::Radial360, 0, 0.5f, 40, 40, 140, 140},  // from the bottom, clockwise: the left half
        {FillMethod::Radial180, 0, 0.5f, 40, 40, 140, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        Draw();
        const int inside = Count(c.x0 + 2, c.y0 + 2, c.x1 - 2, c.y1 - 2, Colored);
        EXPECT_EQ(inside, (c.x1 - c.x0 - 4) * (c.y1 - c.y0 - 4));
        const int whole = Count(40, 40, 240, 140, Colored);
        EXPECT_NEAR(whole, 200 * 100 * c.amount, 200 * 100 * 0.02);
        EXPECT_EQ(Count(0, 0, kWidth, 38, Colored), 0);
    }
    image->SetFillAmount(0);
    Draw();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Colored), 0);
}

TEST_F(UiRenderTest, SpriteTextureAndColourMultiply) {
    // A 4 x 2 texture, red on its left half and blue on its right, of which the sprite is the right half.
    testsupport::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    const std::string png = dir.File("pair.png");
    ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    SDL_FreeSurface(s);
    Sprites::Default().AddSprite({"blueHalf", png, Rect(2, 0, 2, 2)});

    Canvas* canvas = MakeCanvas();
    Image* image = Make<Image>(canvas, {10, 10}, {40, 40});
    image->SetSprite("blueHalf");
    image->color = {1, 1, 1, 0.5f};
    Draw();
    const Rgb mid = Mean(50, 50, 90, 90);
    EXPECT_LT(mid.r, 10);
    EXPECT_NEAR(mid.b, 128, 6);
}

TEST_F(UiRenderTest, PlainPanelsCoverWhatIsBelowUnlessTheyAreSeeThrough) {
    Canvas* canvas = MakeCanvas();
    Image* below = Make<Image>(canvas, {10, 10}, {60, 60});
    below->color = {0, 0, 1, 1};
    Image* panel = Make<Image>(canvas, {20, 20}, {40, 40});
    Text* label = Make<Text>(canvas, {20, 20}, {40, 40});
    label->fontSize = 30;
    label->text = "W";
    label->color = {1, 1, 1, 1};
    struct Case {
        Color panel;
        Rgb want;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, {255, 0, 0}},
        {{1, 0, 0, 0.5f}, {128, 0, 128}},
        {{0, 1, 0, 0.25f}, {0, 64, 191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel.a);
        panel->color = c.panel;
        Draw();
        const Rgb corner = Mean(42, 42, 48, 48);  // the panel's corner, clear of the glyph
        EXPECT_NEAR(corner.r, c.want.r, 3);
        EXPECT_NEAR(corner.g, c.want.g, 3);
        EXPECT_NEAR(corner.b, c.want.b, 3);
        // The glyph drawn over the panel in the same batch still blends its edges.
        const int white = Count(40, 40, 120, 120, [](Rgb p) { return p.r > 240 && p.g > 240 && p.b > 240; });
        const int edge = Count(40, 40, 120, 120, [&](Rgb p) {
            return p.g > c.want.g + 20 && p.g < 235;
        });
        EXPECT_GT(white, 50);
        EXPECT_GT(edge, 10);
    }
}

TEST_F(UiRenderTest, ScreenFillingBackdropsShowAsDrawnAndLeaveNothingBehind) {
    Canvas* canvas = MakeCanvas();
    Image* backdrop = Make<Image>(canvas, {-10, -10}, {kWidth / 2.f + 20, kHeight / 2.f + 20});
    Image* panel = Make<Image>(canvas, {20, 20}, {40, 40});
    panel->color = {0, 0, 1, 0.5f};
    struct Case {
        const char* name;
        Color backdrop;
        Vec2 pos, size;  // units of the backdrop's rect
        Rgb corner, underPanel;
    };
    const Case cases[] = {
        {"solid over the screen", {1, 0, 0, 1}, {-10, -10}, {180, 140}, {255, 0, 0}, {128, 0, 128}},
        {"see-through", {1, 0, 0, 0.5f}, {-10, -10}, {180, 140}, {128, 0, 0}, {64, 0, 128}},
        {"short of the top", {1, 0, 0, 1}, {0, 0}, {160, 110}, {0, 0, 0}, {128, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backdrop->color = c.backdrop;
        backdrop->rectTransform()->SetAnchoredPosition(c.pos);
        backdrop->rectTransform()->SetSizeDelta(c.size);
        Draw();
        const Rgb top = Mean(kWidth / 2 - 3, kHeight - 6, kWidth / 2 + 3, kHeight);
        EXPECT_NEAR(top.r, c.corner.r, 3);
        EXPECT_NEAR(top.g, c.corner.g, 3);
        const Rgb under = Mean(60, 60, 80, 80);
        EXPECT_NEAR(under.r, c.underPanel.r, 3);
        EXPECT_NEAR(under.b, c.underPanel.b, 3);
    }
    // With the backdrop and panel gone the frame is black again, not the last frame's picture.
    backdrop->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Colored), 0);
}

// A see-through colour over the whole screen is mixed into what is under it instead of blended over
// it: the picture must be the one blending gives, for the scene's clear colour, an overbright lit
// surface, an additive one, the panels under the veil, and none of it for what is drawn above.
TEST_F(UiRenderTest, ScreenVeilDimsWhatIsUnderItAsBlendingWould) {
    engine::Camera* cam = MakeCamera();
    cam->backgroundColor = {1, 0, 0, 1};
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    rs.ambientMode = engine::AmbientMode::Flat;
    rs.ambientSkyColor = {1.5f, 1.5f, 1.5f, 1};  // white surfaces come out brighter than white
    auto mesh = [&](const char* shader, Color color, engine::Vec3 at) {
        engine::GameObject* go = engine->CreateObject("mesh");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(engine::Vec3(2));
        go->AddComponent<engine::MeshFilter>()->mesh = engine::Meshes::Get("Quad");
        auto m = std::make_shared<engine::Material>(shader);
        m->SetMainColor(color);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
    };
    mesh("Standard", Color::White(), {-3, 0, 0});
    mesh("Unlit/Additive", {0, 0.5f, 0, 1}, {3, 0, 0});
    const int lx = static_cast<int>(cam->WorldToScreenPoint({-3, 0, 0}).x);
    const int ax = static_cast<int>(cam->WorldToScreenPoint({3, 0, 0}).x);
    const int cy = kHeight / 2;

    Canvas* canvas = MakeCanvas();
    Image* under = Make<Image>(canvas, {10, 10}, {20, 20});  // pixels 20..60
    under->color = {0, 1, 0, 1};
    Image* glass = Make<Image>(canvas, {40, 10}, {20, 20});  // pixels 80..120
    glass->color = {1, 1, 1, 0.5f};
    Image* veil = Make<Image>(canvas, {0, 0}, {kWidth / 2.f, kHeight / 2.f});
    Image* above = Make<Image>(canvas, {10, 80}, {20, 20});  // pixels 20..60 x 160..200
    above->color = {1, 1, 1, 1};
    struct Case {
        const char* name;
        Vec2 size;  // of the veil: the whole screen, or short of it by a pixel (blended as drawn)
    };
    for (const Case& c : {Case{"over the screen", {kWidth / 2.f, kHeight / 2.f}},
                          Case{"short of it", {kWidth / 2.f, kHeight / 2.f - 0.5f}}}) {
        SCOPED_TRACE(c.name);
        veil->rectTransform()->SetSizeDelta(c.size);
        veil->color = {0, 0, 1, 0.5f};
        Draw();
        struct Spot {
            const char* what;
            int x, y;
            Rgb want;
        };
        const Spot spots[] = {
            {"clear colour", kWidth / 2, 8, {128, 0, 128}},
            {"overbright lit quad", lx, cy, {128, 128, 255}},
            {"additive quad", ax, cy, {128, 64, 128}},
            {"panel under", 40, 40, {0, 128, 128}},
            {"see-through panel under", 100, 40, {128, 64, 191}},
            {"panel above", 40, 180, {255, 255, 255}},
        };
        for (const Spot& s : spots) {
            SCOPED_TRACE(s.what);
            const Rgb p = Mean(s.x - 2, s.y - 2, s.x + 2, s.y + 2);
            EXPECT_NEAR(p.r, s.want.r, 3);
            EXPECT_NEAR(p.g, s.want.g, 3);
            EXPECT_NEAR(p.b, s.want.b, 3);
        }
    }
    // Once the veil is gone nothing stays mixed.
    veil->color = {0, 0, 1, 0};
    Draw();
    const Rgb clear = Mean(kWidth / 2 - 2, 6, kWidth / 2 + 2, 10);
    EXPECT_EQ(clear.r, 255);
    EXPECT_EQ(clear.b, 0);
}

TEST_F(UiRenderTest, RichTextRunsDrawInTheirColours) {
    Canvas* canvas = MakeCanvas();
    Text* text = Make<Text>(canvas, {10, 40}, {140, 40});
    text->fontSize = 20;
    text->color = Color::White();
    text->text = "<color=#ff0000>MMMM</color><color=#0000ff>MMMM</color>";
    Draw();
    const auto red = [](Rgb p) { return p.r > 120 && p.g < 60 && p.b < 60; };
    const auto blue = [](Rgb p) { return p.b > 120 && p.r < 60 && p.g < 60; };
    // The layout says where the red run ends; red is left of it, blue right of it.
    const auto layout = text->Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].segments.size(), 2u);
    const int split = 20 + static_cast<int>(2 * (layout.lines[0].x + layout.lines[0].segments[1].x));
    EXPECT_GT(Count(20, 80, split, 160, red), 200);
    EXPECT_EQ(Count(20, 80, split - 2, 160, blue), 0);
    EXPECT_GT(Count(split, 80, 300, 160, blue), 200);
    EXPECT_EQ(Count(split + 2, 80, 300, 160, red), 0);
}

TEST_F(UiRenderTest, KoreanAndJapaneseTextDrawGlyphs) {
    Canvas* canvas = MakeCanvas();
    Text* korean = Make<Text>(canvas, {10, 70}, {140, 30});
    korean->fontSize = 18;
    korean->text = "안녕하세요";
    Text* japanese = Make<Text>(canvas, {10, 20}, {140, 30});
    japanese->fontSize = 18;
    japanese->text = "こんにちは";
    Draw();
    // A missing glyph draws as an empty box; real ones are dense. Compare ink with a Latin word.
    const int koreanInk = Count(20, 140, 300, 200, Colored);
    const int japaneseInk = Count(20, 40, 300, 100, Colored);
    EXPECT_GT(koreanInk, 400);
    EXPECT_GT(japaneseInk, 300);
    // Full-width characters: about one em each.
    EXPECT_NEAR(korean->PreferredWidth(), 5 * 18, 5 * 18 * 0.1);
}

TEST_F(UiRenderTest, BestFitAndTruncatedTextsStayInsideTheirRects) {
    Canvas* canvas = MakeCanvas();
    // Best fit: a size is chosen by measuring, so the drawn glyphs must end where the measure said.
    Text* fit = Make<Text>(canvas, {10, 80}, {100, 20});  // pixels 20..220 x 160..200
    fit->text = "WWW quick brown fox";
    fit->resizeTextForBestFit = true;
    fit->resizeTextMinSize = 4;
    fit->resizeTextMaxSize = 60;
    fit->horizontalOverflow = HorizontalWrapMode::Overflow;
    // Truncation: wrapped lines below the box are left out, not drawn over what lies below.
    Text* cut = Make<Text>(canvas, {10, 20}, {60, 30});  // pixels 20..140 x 40..100
    cut->text = "one two three four five six seven eight nine ten";
    cut->fontSize = 12;
    Draw();
    const int fitInk = Count(20, 160, 220, 200, Colored);
    EXPECT_GT(fitInk, 300);
    EXPECT_EQ(Count(0, 100, kWidth, 160, Colored) + Count(222, 100, kWidth, kHeight, Colored) +
                  Count(0, 202, kWidth, kHeight, Colored),
              0);
    EXPECT_GE(fit->ResolvedFontSize(), 7);  // not the minimum: the fit is tight, not given up
    EXPECT_TRUE(cut->Layout().truncated);
    EXPECT_GT(Count(20, 40, 140, 100, Colored), 200);
    EXPECT_EQ(Count(0, 0, kWidth, 38, Colored), 0);
    EXPECT_EQ(Count(142, 0, kWidth, 100, Colored), 0);
}

TEST_F(UiRenderTest, TextMeasuresWithTheRealFontWhileARendererLives) {
    const FontMetrics& real = FontMetrics::Current();
    const FontFace face{"", 20, false, false};
    // DejaVu's 'i' is much narrower than its 'W'; the stand-in gives both half an em.
    EXPECT_LT(real.Advance('i', face) * 2, real.Advance('W', face));
    renderer.reset();
    EXPECT_FLOAT_EQ(FontMetrics::Current().Advance('i', face), FontMetrics::Current().Advance('W', face));
}

TEST_F(UiRenderTest, MaskClipsChildrenToItsRect) {
    Canvas* canvas = MakeCanvas();
    Image* frame = Make<Image>(canvas, {20, 20}, {50, 50});
    frame->gameObject()->AddComponent<RectMask2D>();
    frame->color = {0, 0, 0, 0};
    Image* child = Make<Image>(frame, {-20, -20}, {200, 200});
    child->color = {1, 1, 1, 1};
    Draw();
    EXPECT_EQ(Count(40, 40, 140, 140, Colored), 100 * 100);
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Colored), 100 * 100);
}

TEST_F(UiRenderTest, PixelsRoundTripThroughPngAndScreenshots) {
    Canvas* canvas = MakeCanvas();
    Image* image = Make<Image>(canvas, {0, 0}, {40, 30});
    image->color = {1, 0.5f, 0, 1};
    Draw();
    testsupport::TempDir dir;
    const std::string png = dir.File("frame.png");
    ASSERT_TRUE(renderer->SavePng(png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, width);
    ASSERT_EQ(rgba->h, height);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        differing += std::memcmp(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                                 &pixels[y * width * 4], width * 4) != 0;
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // The top row of the file is the top of the screen: the orange rect is at the bottom.
    EXPECT_GT(At(10, 10).r, 200);
    EXPECT_LT(At(10, kHeight - 10).r, 10);

    // The game's screenshot is the same frame in RGB, bottom row first.
    const auto shot = KvUtility::TakeShot();
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, width);
    const Color c = shot->PixelAt(10, 10);
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
    EXPECT_EQ(shot->PixelAt(10, kHeight - 10), Color::Black());
    renderer.reset();
    EXPECT_FALSE(KvUtility::TakeShot().has_value());
}

TEST_F(UiRenderTest, OffscreenFramesStayReadableWhenTheWindowIsDrawnOver) {
    render::RendererOptions options;
    options.offscreen = true;
    renderer = std::make_unique<render::GlRenderer>(options);
    renderer->Resize(kWidth, kHeight);
    Canvas* canvas = MakeCanvas();
    Make<Image>(canvas, {0, 0}, {40, 30})->color = {0, 0, 1, 1};
    Draw();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    pixels = renderer->ReadPixels(width, height);
    EXPECT_GT(At(10, 10).b, 200);
    EXPECT_LT(At(10, 10).r, 10);
    EXPECT_LT(At(10, kHeight - 10).r, 10);
}

}  // namespace
