// The pointer raycast keeps what each canvas draws between frames: every change that alters what is
// under the pointer must still show in the very next raycast.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/UIRaycast.h"

using namespace uitest;

namespace {

using RaycastCache = UITest;

TEST_F(RaycastCache, ChangesToTheTreeShowInTheNextRaycast) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage(canvas, "back", Vec2(0), Vec2(200, 200));
    const Vec2 at = CentreOf(back);
    ASSERT_EQ(RaycastTop(at), back->gameObject());

    Image* front = MakeImage(canvas, "front", Vec2(0), Vec2(100, 100));
    EXPECT_EQ(RaycastTop(at), front->gameObject()) << "a graphic added on top";
    front->SetEnabled(false);
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "disabled";
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "deactivated";
    front->gameObject()->SetActive(true);
    front->transform()->SetSiblingIndex(0);
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "moved below its sibling";
    front->transform()->SetAsLastSibling();
    EXPECT_EQ(RaycastTop(at), front->gameObject());
    front->raycastTarget = false;
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "no longer a raycast target";
    front->raycastTarget = true;
    engine->DestroyImmediate(front->gameObject());
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "destroyed";

    // Reparented under another canvas that sorts above.
    Canvas* top = MakeCanvas("Top");
    top->sortingOrder = 5;
    back->transform()->SetParent(top->transform(), false);
    Image* under = MakeImage(canvas, "under", Vec2(0), Vec2(200, 200));
    EXPECT_EQ(RaycastTop(at), back->gameObject());
    top->sortingOrder = -1;
    EXPECT_EQ(RaycastTop(at), under->gameObject()) << "sorting order read every time";
}

TEST_F(RaycastCache, NestedCanvasThatStartsSortingOnItsOwn) {
    Canvas* canvas = MakeCanvas();
    RectTransform* holder = MakeStretched(canvas, "holder");
    auto* nested = holder->gameObject()->AddComponent<Canvas>();
    Image* inner = MakeImage(nested, "inner", Vec2(0), Vec2(100, 100));
    Image* cover = MakeImage(canvas, "cover", Vec2(0), Vec2(100, 100));
    const Vec2 at = CentreOf(cover);
    EXPECT_EQ(RaycastTop(at), cover->gameObject()) << "drawn with its parent, below the later sibling";

    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    EXPECT_EQ(RaycastTop(at), inner->gameObject()) << "now sorts above the whole parent canvas";
    nested->overrideSorting = false;
    EXPECT_EQ(RaycastTop(at), cover->gameObject());
    ASSERT_EQ(RaycastAll(at).size(), 2u);
    EXPECT_EQ(GraphicsInDrawOrder().size(), 2u);
}

// Where a rect is on the screen is kept between raycasts too: moving it, its parent or the canvas
// (a new screen size, a new scale) must show at once.
TEST_F(RaycastCache, MovesOfARectItsParentOrTheCanvasShowInTheNextRaycast) {
    Canvas* canvas = MakeCanvas("Canvas", Vec2(640, 360));
    RectTransform* holder = MakeRect(canvas, "holder", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(200, 200));
    Image* button = MakeImage(holder, "button", Vec2(0), Vec2(40, 40));
    const Vec2 centre(640, 360);  // the screen's centre, where the button starts
    ASSERT_EQ(RaycastTop(centre), button->gameObject());

    auto* rt = RectTransform::Find(button->gameObject());
    rt->SetAnchoredPosition(Vec2(60, 0));
    EXPECT_EQ(RaycastTop(centre), nullptr) << "the button moved away";
    EXPECT_EQ(RaycastTop(centre + Vec2(120, 0)), button->gameObject()) << "60 units at a scale of 2";
    holder->SetAnchoredPosition(Vec2(-60, 0));
    EXPECT_EQ(RaycastTop(centre), button->gameObject()) << "its parent took it back";

    engine->SetScreenSize(640, 360);  // scale 1: the button is now 40 pixels wide, still centred
    const Vec2 small(320, 180);
    EXPECT_EQ(RaycastTop(small + Vec2(15, 0)), button->gameObject());
    engine->SetScreenSize(1280, 720);
    canvas->GetComponent<CanvasScaler>()->referenceResolution = Vec2(1280, 720);  // back to scale 1
    EXPECT_EQ(RaycastTop(centre + Vec2(30, 0)), nullptr) << "20 pixels of button either side at scale 1";
    EXPECT_EQ(RaycastTop(centre + Vec2(15, 0)), button->gameObject());
    holder->transform()->SetLocalScale(Vec3(0));
    EXPECT_EQ(RaycastTop(centre), nullptr) << "scaled to nothing";
}

}  // namespace
