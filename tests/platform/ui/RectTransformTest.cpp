#include "UITestSupport.h"

namespace uitest {
namespace {

using Layout = UITest;

// Canvas 1280 x 720 at scale 1, so world units are pixels and screen rects can be read off by hand.
TEST_F(Layout, StretchAndPointAnchorsNestedAgainstHandComputedRects) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeStretched(canvas, "Panel", Vec2(10, 20), Vec2(-30, -40));
    ExpectVec(panel->Size(), 1240, 660);
    ExpectVec(panel->SizeDelta(), -40, -60);
    ExpectVec(panel->AnchoredPosition(), -10, -10);
    ExpectRect(panel->GetRect(), -620, -330, 1240, 660);
    ExpectRect(panel->GetScreenRect(), 10, 20, 1240, 660);
    const auto corners = panel->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 10, 1e-3);    // lower left
    EXPECT_NEAR(corners[1].y, 680, 1e-3);   // upper left
    EXPECT_NEAR(corners[2].x, 1250, 1e-3);  // upper right
    EXPECT_NEAR(corners[3].y, 20, 1e-3);    // lower right

    // Hung from the panel's upper-right corner by its own upper-right corner, 5 in from both edges.
    RectTransform* badge = MakeRect(panel, "Badge", Vec2(1, 1), Vec2(1, 1), Vec2(-5, -5), Vec2(100, 50));
    ExpectRect(badge->GetRect(), -100, -50, 100, 50);
    ExpectRect(badge->GetScreenRect(), 1145, 625, 100, 50);

    // Left half of the badge, from its lower-left corner.
    GameObject* half = GameObject::Create("Half");
    half->transform()->SetParent(badge->transform(), false);
    RectTransform* h = RectTransform::Of(half);
    h->SetAnchorMin(Vec2(0, 0));
    h->SetAnchorMax(Vec2(0.5f, 1));
    h->SetPivot(Vec2(0, 0));
    h->SetSizeDelta(Vec2(0));
    h->SetAnchoredPosition(Vec2(0));
    ExpectVec(h->Size(), 50, 50);
    ExpectRect(h->GetScreenRect(), 1145, 625, 50, 50);

    // Widening the panel to the screen's edge carries the badge along its corner and the half with it.
    panel->SetOffsetMax(Vec2(0));
    ExpectRect(badge->GetScreenRect(), 1175, 665, 100, 50);
    ExpectRect(h->GetScreenRect(), 1175, 665, 50, 50);
    ExpectVec(badge->AnchoredPosition(), -5, -5);
}

TEST_F(Layout, SizeAndEdgeHelpersKeepTheAnchorsTheyAreGiven) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeStretched(canvas, "Panel");
    panel->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
    ExpectVec(panel->Size(), 500, 720);
    ExpectVec(panel->SizeDelta(), -780, 0);
    ExpectVec(panel->AnchorMax(), 1, 1);

    RectTransform* bar = MakeStretched(canvas, "Bar");
    bar->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 80);
    ExpectRect(bar->GetScreenRect(), 0, 630, 1280, 80);
    bar->SetInsetAndSizeFromParentEdge(RectEdge::Left, 20, 100);
    ExpectRect(bar->GetScreenRect(), 20, 630, 100, 80);
}

TEST_F(Layout, PivotAndAnchorChangesKeepTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = MakeRect(canvas, "R", Vec2(0.5f), Vec2(0.5f), Vec2(100, 0), Vec2(200, 100));
    ExpectRect(r->GetScreenRect(), 640, 310, 200, 100);
    r->SetPivot(Vec2(0, 0));  // the pivot stays where it was; the rect moves around it
    ExpectRect(r->GetScreenRect(), 740, 360, 200, 100);
    r->SetAnchorMin(Vec2(0));
    r->SetAnchorMax(Vec2(0));
    ExpectRect(r->GetScreenRect(), 100, 0, 200, 100);
    ExpectVec(r->OffsetMin(), 100, 0);
    ExpectVec(r->OffsetMax(), 300, 100);
}

// Tweens and re-parenting write the transform directly; the layout must take that as the new
// position, not undo it.
TEST_F(Layout, PositionsWrittenToTheTransformAreReadBack) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeStretched(canvas, "Panel");
    RectTransform* icon = MakeRect(panel, "Icon", Vec2(1, 1), Vec2(1, 1), Vec2(-5, -5), Vec2(50, 50));
    Transform* t = icon->transform();
    t->SetLocalPosition(t->LocalPosition() + Vec3(-20, 0, 3));
    ExpectVec(icon->AnchoredPosition(), -25, -5);
    // A later resize of the parent keeps the moved offset from the corner, and the depth.
    panel->SetOffsetMax(Vec2(-100, 0));
    ExpectVec(icon->AnchoredPosition(), -25, -5);
    ExpectRect(icon->GetScreenRect(), 1180 - 25 - 50, 720 - 5 - 50, 50, 50);
    EXPECT_FLOAT_EQ(t->LocalPosition().z, 3);

    // Moved to another parent keeping its place on the screen: the anchored position is now relative
    // to the new parent's anchors.
    RectTransform* other = MakeRect(canvas, "Other", Vec2(0), Vec2(0), Vec2(0), Vec2(400, 400));
    const Rect before = icon->GetScreenRect();
    t->SetParent(other->transform(), true);
    ExpectRect(icon->GetScreenRect(), before.x, before.y, before.width, before.height);
    ExpectVec(icon->AnchoredPosition(), 1105 - 400 + 50, 665 - 400 + 50);
    other->SetSizeDelta(Vec2(500, 400));
    ExpectRect(icon->GetScreenRect(), before.x + 100, before.y, 50, 50);
}

TEST_F(Layout, RectsOutsideCanvasesStillLayOutButHaveNoScreenRect) {
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetLocalPosition(Vec3(7, 8, 9));
    RectTransform* r = RectTransform::Of(root);
    ExpectVec(r->AnchoredPosition(), 7, 8);  // without a parent rect, the position is its own
    r->SetSizeDelta(Vec2(10, 20));
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().x, 7);
    EXPECT_EQ(r->GetScreenRect(), Rect());
    Vec2 local;
    EXPECT_FALSE(r->ScreenPointToLocalPoint(Vec2(1, 1), local));
}

// A stretched rect takes its size from whatever rect its parent has now: one added, one taken away,
// or a new parent.
TEST_F(Layout, StretchedRectFollowsItsParentsRectComingGoingAndChanging) {
    Canvas* canvas = MakeCanvas();
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetParent(canvas->transform(), false);
    RectTransform* fill = MakeStretched(canvas, "Fill", Vec2(10), Vec2(-10));
    fill->transform()->SetParent(holder->transform(), false);
    ExpectVec(fill->Size(), -20, -20);  // a parent without a rect counts as nothing

    RectTransform* holderRect = RectTransform::Of(holder);
    holderRect->SetSizeDelta(Vec2(200, 100));
    ExpectVec(fill->Size(), 180, 80);
    engine->DestroyImmediate(holderRect);
    ExpectVec(fill->Size(), -20, -20);

    RectTransform* other = MakeRect(canvas, "Other", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(60, 40));
    fill->transform()->SetParent(other->transform(), false);
    ExpectVec(fill->Size(), 40, 20);
    fill->transform()->SetParent(canvas->transform(), false);
    ExpectVec(fill->Size(), 1260, 700);
}

TEST_F(Layout, ScaledToNothingTakesNoPoints) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = MakeRect(canvas, "R", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 100));
    EXPECT_TRUE(r->ContainsScreenPoint(Vec2(640, 360)));
    r->transform()->SetLocalScale(Vec3(0, 1, 1));
    EXPECT_FALSE(r->ContainsScreenPoint(Vec2(640, 360)));
}

}  // namespace
}  // namespace uitest
