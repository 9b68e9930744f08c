/*
 * Checks the geometry that images work out for themselves: the clamped fill amount, the part of
 * the rect a fill covers, the rect left after keeping a sprite's aspect, and the native size.
 * Sizes come from the sprite registry by name, so tests add their sprites or textures before
 * asking for them. Expected rects are x, y, width and height measured from the pivot.
 */
#include <cmath>
#include <limits>

#include "UITestSupport.h"
#include "platform/ui/RawImage.h"

namespace uitest {
namespace {

using Images = UITest;

TEST_F(Images, FillAmountStaysBetweenZeroAndOne) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas, "Gauge", Vec2(0), Vec2(200, 20));
    // Infinity and NaN are listed because a division by zero produces them; NaN fails every
    // ordered comparison, so it needs an answer of its own.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0},
        {0, 0},
        {0.25f, 0.25f},
        {1, 1},
        {1.7f, 1},
        {std::numeric_limits<float>::infinity(), 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},  // a gauge of 0 / 0 shows empty
    };
    for (auto [in, out] : cases) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->FillAmount(), out) << in;
    }
}

TEST_F(Images, FilledRectFollowsMethodAndOrigin) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas, "Gauge", Vec2(0), Vec2(200, 100));
    img->imageType = ImageType::Filled;
    img->SetFillAmount(0.25f);
    img->fillMethod = FillMethod::Horizontal;
    // With the pivot in the centre the rect runs from -100 to 100; a quarter of 200 is the
    // leftmost 50.
    ExpectRect(img->FilledRect(), -100, -50, 50, 100);
    img->fillOrigin = 1;  // from the right
    ExpectRect(img->FilledRect(), 50, -50, 50, 100);
    img->fillMethod = FillMethod::Vertical;
    // The origin is still 1, which for a vertical fill means the top: a quarter of 100 covers y
    // from 25 to 50.
    ExpectRect(img->FilledRect(), -100, 25, 200, 25);
    img->fillMethod = FillMethod::Radial360;  // the renderer cuts radial fills
    ExpectRect(img->FilledRect(), -100, -50, 200, 100);
}

TEST_F(Images, NativeSizeComesFromTheSpriteRegistry) {
    Sprites::Default().AddSprite("coin", "textures/ui", Vec2(64, 48));
    SpriteInfo hiRes;
    hiRes.name = "bucks";
    hiRes.texturePath = "textures/ui";
    hiRes.rect = {64, 0, 128, 128};
    // Halves the native size: 128 / 200 * 100 = 64.
    hiRes.pixelsPerUnit = 200;
    Sprites::Default().AddSprite(hiRes);

    Canvas* canvas = MakeCanvas();
    Image* img = MakeStretched(canvas, "Icon")->gameObject()->AddComponent<Image>();
    img->sprite = "coin";
    ASSERT_TRUE(img->SetNativeSize());
    RectTransform* rt = RectTransform::Find(img->gameObject());
    ExpectVec(rt->Size(), 64, 48);
    ExpectVec(rt->AnchorMax(), 0, 0);  // stretched anchors collapse onto the lower-left one
    img->sprite = "bucks";
    ASSERT_TRUE(img->SetNativeSize());
    ExpectVec(rt->Size(), 64, 64);

    // An unknown sprite reports false and leaves the earlier size alone.
    img->sprite = "missing";
    EXPECT_FALSE(img->SetNativeSize());
    ExpectVec(rt->Size(), 64, 64);

    // Another registry replaces the default one wholesale.
    auto other = std::make_shared<MemorySpriteRegistry>();
    other->AddSprite("missing", "textures/other", Vec2(10, 12));
    Sprites::SetRegistry(other);
    // The image still holds the same name; only the registry changed, so the name is looked up on
    // each call.
    EXPECT_TRUE(img->SetNativeSize());
    ExpectVec(rt->Size(), 10, 12);
}

TEST_F(Images, PreserveAspectNarrowsTheDrawnRectAroundThePivot) {
    Sprites::Default().AddSprite("square", "t", Vec2(50, 50));
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas, "Pic", Vec2(0), Vec2(200, 100));
    img->sprite = "square";
    ExpectRect(img->DrawnRect(), -100, -50, 200, 100);
    img->preserveAspect = true;
    // A square sprite in a 200 x 100 rect is limited by the height, giving 100 x 100.
    ExpectRect(img->DrawnRect(), -50, -50, 100, 100);
    // The pivot is now the upper-left corner, so the narrowed rect keeps its left edge at 0.
    RectTransform::Find(img->gameObject())->SetPivot(Vec2(0, 1));
    ExpectRect(img->DrawnRect(), 0, -100, 100, 100);
    img->imageType = ImageType::Sliced;  // sliced images always fill their rect
    ExpectRect(img->DrawnRect(), 0, -100, 200, 100);
}

TEST_F(Images, RawImageNativeSizeIsTheShownPartOfItsTexture) {
    Sprites::Default().AddTexture("flag/tex-flag-kr", Vec2(120, 80));
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas, "Flag", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(1, 1));
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    raw->texture = "flag/tex-flag-kr";
    raw->uvRect = {0, 0, 0.5f, 1};
    // The uv rect shows half the width and the full height: 120 * 0.5 = 60 by 80.
    ASSERT_TRUE(raw->SetNativeSize());
    ExpectVec(rt->Size(), 60, 80);
    raw->texture = "flag/none";
    EXPECT_FALSE(raw->SetNativeSize());
}

}  // namespace
}  // namespace uitest
