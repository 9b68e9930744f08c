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

}  // namespace
