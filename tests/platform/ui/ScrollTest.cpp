#include "UITestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"

namespace uitest {
namespace {

// A 400 x 300 view in the middle of the screen (x 440..840) with content hung from its left edge.
class Scrolling : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        MakeEventSystem();
        Image* viewImage = MakeImage(canvas, "View", Vec2(0), Vec2(400, 300));
        view = viewImage->gameObject();
        content = MakeRect(viewImage, "Content", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(0), Vec2(1200, 300));
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
    }
    // Pages of the view's size, side by side: page i is centred when the content sits at -400 i.
    ScrollSnap* AddPager(int count) {
        for (int i = 0; i < count; ++i) MakeImage(content, "Page" + std::to_string(i), Vec2(0), Vec2(10, 10));
        auto* snap = view->AddComponent<ScrollSnap>();
        snap->layoutPages = true;
        snap->onPageChange.AddListener([this](int p) { pages.push_back(p); });
        snap->LayoutPages();
        Frames(1);
        return snap;
    }
    float ContentX() const { return content->AnchoredPosition().x; }

    Canvas* canvas = nullptr;
    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> pages;
};

TEST_F(Scrolling, DragMovesTheContentWithinItsBounds) {
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    MouseDrag(Vec2(640, 360), Vec2(540, 360));
    // The first 25 pixels cross the drag threshold; the other 75 move the content.
    EXPECT_FLOAT_EQ(ContentX(), -75);
    MouseDrag(Vec2(830, 360), Vec2(0, 360), 83);
    EXPECT_FLOAT_EQ(ContentX(), -800) << "the content's right edge stops at the view's";
    MouseDrag(Vec2(450, 360), Vec2(1270, 360), 82);
    EXPECT_NEAR(ContentX(), 0, 1e-3);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0);
    scroll->SetNormalizedPosition(Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(ContentX(), -400);
}

TEST_F(Scrolling, ReleasedContentGlidesAndElasticEdgesSpringBack) {
    MouseDrag(Vec2(800, 360), Vec2(600, 360));
    const float atRelease = ContentX();
    EXPECT_LT(scroll->Velocity().x, 0);
    Frames(5);
    EXPECT_LT(ContentX(), atRelease);
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), Vec2(0));

    // Pulled past the left edge, it shows less than the pull and comes back to the edge.
    scroll->SetContentPosition(Vec2(0));
    scroll->inertia = false;
    engine->input().MouseDown(0, Vec2(450, 360));
    Frames(1);
    for (int x = 500; x <= 650; x += 50) {
        engine->input().MouseMove(Vec2(static_cast<float>(x), 360));
        Frames(1);
    }
    EXPECT_GT(ContentX(), 0);
    EXPECT_LT(ContentX(), 150);
    engine->input().MouseUp(0, Vec2(650, 360));
    Frames(120);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
}

TEST_F(Scrolling, DraggingFromAButtonInTheListDoesNotClickIt) {
    scroll->inertia = false;
    Image* row = MakeImage(content, "Row", Vec2(0), Vec2(100, 100));
    RectTransform::Find(row->gameObject())->SetAnchoredPosition(Vec2(-400, 0));  // in view at x 640
    int clicks = 0, ups = 0;
    auto* b = row->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([&] { ++clicks; });
    b->onPointerUp.AddListener([&] { ++ups; });
    MouseDrag(Vec2(640, 360), Vec2(560, 360));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1) << "the drag ends the button's press";
    EXPECT_LT(ContentX(), 0);
    MouseClick(CentreOf(row));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, PagerTurnsPagesBySwipeAndByCall) {
    ScrollSnap* snap = AddPager(3);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(snap->CurrentPage(), 0);
    ExpectVec(content->Size(), 1200, 300);

    // A short drag settles back on the page it started from, quietly.
    MouseDrag(Vec2(640, 360), Vec2(600, 360));
    Frames(60);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_NEAR(ContentX(), 0, 1e-3);
    EXPECT_TRUE(pages.empty());

    // Past the threshold it turns to the next page in the drag's direction.
    MouseDrag(Vec2(640, 360), Vec2(540, 360));
    EXPECT_EQ(pages, std::vector<int>{1});
    EXPECT_TRUE(snap->IsMoving());
    Frames(60);
    EXPECT_FALSE(snap->IsMoving());
    EXPECT_FLOAT_EQ(ContentX(), -400);

    // Against the first page's edge nothing turns.
    snap->SetPage(0, false);
    MouseDrag(Vec2(500, 360), Vec2(700, 360));
    Frames(60);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_NEAR(ContentX(), 0, 1e-3);

    snap->SetPage(7, false);  // clamped
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -800);
    snap->PreviousPage();
    Frames(60);
    EXPECT_FLOAT_EQ(ContentX(), -400);
    EXPECT_EQ(pages, (std::vector<int>{1, 0, 2, 1}));
    snap->SetPage(1, true);  // already there: no event
    EXPECT_EQ(pages.size(), 4u);
}

TEST_F(Scrolling, PagerStartsOnItsStartingPageWithoutAnEvent) {
    for (int i = 0; i < 4; ++i) MakeImage(content, "Page" + std::to_string(i), Vec2(0), Vec2(10, 10));
    content->transform()->GetChild(1)->gameObject()->SetActive(false);  // hidden pages do not count
    auto* snap = view->AddComponent<ScrollSnap>();
    snap->startingPage = 2;
    snap->onPageChange.AddListener([this](int p) { pages.push_back(p); });
    snap->LayoutPages();
    Frames(1);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -800);
    EXPECT_TRUE(pages.empty());
}

}  // namespace
}  // namespace uitest
