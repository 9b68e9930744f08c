// The pointer raycast keeps what each canvas draws between frames: every change that alters what is
// under the pointer must still show in the very next raycast.
#include <gtest/gtest.h>

#include <functional>

#include "UITestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/UIRaycast.h"

using namespace uitest;

namespace {

using RaycastCache = UITest;

// No frame runs in this test: each raycast has to notice the change made just before it by itself.
TEST_F(RaycastCache, ChangesToTheTreeShowInTheNextRaycast) {
    Canvas* canvas = MakeCanvas();
    // Larger than the front image and centred on the same point, so it is the answer whenever the
    // front one drops out.
    Image* back = MakeImage(canvas, "back", Vec2(0), Vec2(200, 200));
    const Vec2 at = CentreOf(back);
    // This first raycast also gives the cache something to keep; without it the later changes
    // could not show a stale answer.
    ASSERT_EQ(RaycastTop(at), back->gameObject());

    Image* front = MakeImage(canvas, "front", Vec2(0), Vec2(100, 100));
    EXPECT_EQ(RaycastTop(at), front->gameObject()) << "a graphic added on top";
    front->SetEnabled(false);
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "disabled";
    front->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(RaycastTop(at), back->gameObject()) << "deactivated";
    front->gameObject()->SetActive(true);
    // Index 0 puts it before its sibling, so it is drawn first and ends up underneath.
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
    // Fills the place left in the first canvas, so the point now hits one image in each canvas and
    // only the sorting order decides.
    Image* under = MakeImage(canvas, "under", Vec2(0), Vec2(200, 200));
    EXPECT_EQ(RaycastTop(at), back->gameObject());
    top->sortingOrder = -1;
    EXPECT_EQ(RaycastTop(at), under->gameObject()) << "sorting order read every time";
}

TEST_F(RaycastCache, NestedCanvasThatStartsSortingOnItsOwn) {
    Canvas* canvas = MakeCanvas();
    RectTransform* holder = MakeStretched(canvas, "holder");
    // Until it overrides sorting, a nested canvas draws at its holder's place in the parent, and
    // the holder comes before the cover.
    auto* nested = holder->gameObject()->AddComponent<Canvas>();
    Image* inner = MakeImage(nested, "inner", Vec2(0), Vec2(100, 100));
    Image* cover = MakeImage(canvas, "cover", Vec2(0), Vec2(100, 100));
    const Vec2 at = CentreOf(cover);
    EXPECT_EQ(RaycastTop(at), cover->gameObject()) << "drawn with its parent, below the later sibling";

    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    EXPECT_EQ(RaycastTop(at), inner->gameObject()) << "now sorts above the whole parent canvas";
    // The order is still 1 here, but it counts for nothing once the override is off.
    nested->overrideSorting = false;
    EXPECT_EQ(RaycastTop(at), cover->gameObject());
    // The full list keeps the covered image as well as the top one.
    ASSERT_EQ(RaycastAll(at).size(), 2u);
    // Two means that the image in the nested canvas is listed once, not again under the parent
    // canvas.
    EXPECT_EQ(GraphicsInDrawOrder().size(), 2u);
}

// Canvases of one sorting order stack by where they are in the hierarchy: a later sibling on top.
TEST_F(RaycastCache, CanvasesThatTieOnOrderStackByHierarchyAndFollowItsChanges) {
    GameObject* ui = GameObject::Create("UI");
    Canvas* first = MakeCanvas("First");
    Canvas* second = MakeCanvas("Second");
    // Both canvases keep the same sorting order, so only their places under this common parent can
    // decide.
    first->transform()->SetParent(ui->transform(), false);
    second->transform()->SetParent(ui->transform(), false);
    Image* a = MakeImage(first, "a", Vec2(0), Vec2(100, 100));
    Image* b = MakeImage(second, "b", Vec2(0), Vec2(100, 100));
    const Vec2 at = CentreOf(a);
    EXPECT_EQ(RaycastTop(at), b->gameObject());
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(RaycastTop(at), a->gameObject()) << "the canvases swapped places";
    ASSERT_EQ(SortedCanvases().size(), 2u);
    // The list runs from bottom to top, so the canvas drawn last is at the end.
    EXPECT_EQ(SortedCanvases()[1], first);
    // By hierarchy this canvas is still the later one; the lower order alone puts it underneath.
    first->sortingOrder = -1;
    EXPECT_EQ(RaycastTop(at), b->gameObject()) << "the order counts before the hierarchy";
}

// Where a rect is on the screen is kept between raycasts too: moving it, its parent or the canvas
// (a new screen size, a new scale) must show at once.
TEST_F(RaycastCache, MovesOfARectItsParentOrTheCanvasShowInTheNextRaycast) {
    // A 640 x 360 reference on the 1280 x 720 screen gives a scale of 2, so the 40 unit button
    // covers x 600 to 680.
    Canvas* canvas = MakeCanvas("Canvas", Vec2(640, 360));
    RectTransform* holder = MakeRect(canvas, "holder", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(200, 200));
    Image* button = MakeImage(holder, "button", Vec2(0), Vec2(40, 40));
    const Vec2 centre(640, 360);  // the screen's centre, where the button starts
    ASSERT_EQ(RaycastTop(centre), button->gameObject());

    auto* rt = RectTransform::Find(button->gameObject());
    // 60 units are 120 pixels: the button now covers x 720 to 800 and leaves the centre free.
    rt->SetAnchoredPosition(Vec2(60, 0));
    EXPECT_EQ(RaycastTop(centre), nullptr) << "the button moved away";
    EXPECT_EQ(RaycastTop(centre + Vec2(120, 0)), button->gameObject()) << "60 units at a scale of 2";
    // The parent's -60 cancels the button's own +60. Only the parent changes here, so a position
    // kept for the child must be dropped along with it.
    holder->SetAnchoredPosition(Vec2(-60, 0));
    EXPECT_EQ(RaycastTop(centre), button->gameObject()) << "its parent took it back";

    engine->SetScreenSize(640, 360);  // scale 1: the button is now 40 pixels wide, still centred
    const Vec2 small(320, 180);
    // At scale 1 the button covers x 300 to 340 on the small screen, and this point is at 335.
    EXPECT_EQ(RaycastTop(small + Vec2(15, 0)), button->gameObject());
    engine->SetScreenSize(1280, 720);
    canvas->GetComponent<CanvasScaler>()->referenceResolution = Vec2(1280, 720);  // back to scale 1
    // The button covers x 620 to 660 now. The point at 670 would still hit at the former scale of
    // 2, so it exposes a kept rect.
    EXPECT_EQ(RaycastTop(centre + Vec2(30, 0)), nullptr) << "20 pixels of button either side at scale 1";
    EXPECT_EQ(RaycastTop(centre + Vec2(15, 0)), button->gameObject());
    holder->transform()->SetLocalScale(Vec3(0));
    EXPECT_EQ(RaycastTop(centre), nullptr) << "scaled to nothing";
}

// Canvas groups above a graphic are kept with it; their switches are read on every raycast, and a
// group that ignores its parents shields the graphic from the groups above it.
TEST_F(RaycastCache, CanvasGroupsAboveAGraphicAreReadEveryTime) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeStretched(canvas, "panel");
    RectTransform* inner = MakeStretched(panel, "inner");
    Image* button = MakeImage(inner, "button", Vec2(0), Vec2(100, 100));
    const Vec2 at = CentreOf(button);
    // Two levels above the button, so the raycast has to walk up past the rect in between to find
    // it.
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    ASSERT_EQ(RaycastTop(at), button->gameObject());

    outer->blocksRaycasts = false;
    EXPECT_EQ(RaycastTop(at), nullptr) << "a group two levels up lets the pointer through";
    // Added after raycasts have already run, so the groups kept for the button must be gathered
    // again.
    auto* near = inner->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_EQ(RaycastTop(at), nullptr) << "a nearer group that blocks does not override the one above";
    near->ignoreParentGroups = true;
    EXPECT_EQ(RaycastTop(at), button->gameObject()) << "the groups above no longer count";
    // With the parents ignored, this group alone decides, and it now lets the pointer through.
    near->blocksRaycasts = false;
    EXPECT_EQ(RaycastTop(at), nullptr);
    // The nearer group still has its blocking off and still ignores its parents; disabled, neither
    // setting may have any effect.
    near->SetEnabled(false);
    outer->blocksRaycasts = true;
    EXPECT_EQ(RaycastTop(at), button->gameObject()) << "a disabled group counts for nothing";
    engine->DestroyImmediate(near);
    // With the nearer group destroyed, nothing shields the button from the outer group's switch
    // any more.
    outer->blocksRaycasts = false;
    EXPECT_EQ(RaycastTop(at), nullptr);
    ASSERT_EQ(RaycastAll(at).size(), 0u);
}

// A pointer that rests keeps its answer from frame to frame; whatever moves a button out from under
// it or back must still send the exit or the enter on the very next frame.
TEST_F(RaycastCache, ARestingPointerMeetsWhatChangesUnderItOnTheNextFrame) {
    Canvas* canvas = MakeCanvas("Canvas", Vec2(640, 360));  // scale 2 on the 1280 x 720 screen
    MakeEventSystem();
    const Vec2 at(660, 360);  // 10 units right of the centre, where the button will be
    engine->input().MouseMove(at);
    // The pointer settles over an empty spot first, so the answer being kept is "nothing" when the
    // button appears.
    Frames(2);

    RectTransform* holder = MakeRect(canvas, "holder", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(200, 200));
    Image* button = MakeImage(holder, "button", Vec2(0), Vec2(40, 40));
    auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
    int enters = 0, exits = 0;
    trigger->onPointerEnter.AddListener([&] { ++enters; });
    trigger->onPointerExit.AddListener([&] { ++exits; });
    Frames(1);
    ASSERT_EQ(enters, 1) << "a button appearing under the resting pointer";
    for (int i = 0; i < 3; ++i) {
        // A change to the scene that cannot affect the pointer must raise neither an enter nor an
        // exit.
        GameObject::Create("elsewhere in the scene")->SetActive(false);  // a tree without a canvas
        Frames(1);
    }
    ASSERT_EQ(enters + exits, 1) << "nothing more while nothing under the pointer changes";

    RectTransform* rect = RectTransform::Find(button->gameObject());
    auto* group = holder->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* elsewhere = MakeRect(canvas, "elsewhere", Vec2(0), Vec2(0), Vec2(0), Vec2(100, 100));
    Canvas* above = MakeCanvas("Above");
    MakeImage(above, "cover", Vec2(0), Vec2(100, 100));
    // The cover lies over the pointer from the start but below the button's canvas, so it hides
    // nothing until its case raises the order.
    above->sortingOrder = -1;
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    // The first step takes the button from under the pointer and the second must undo it fully,
    // since the cases run one after another on the same objects.
    struct Case {
        const char* what;
        std::function<void()> away, back;
    };
    // The two steps change fields or the tree directly and tell the event system nothing. In the
    // added group case, the last group in the list is the one just added, so the holder's first
    // group survives. In the scaler case a reference ten times larger gives a scale of 0.2: the
    // button shrinks to 8 pixels, x 636 to 644, and misses the pointer at 660.
    const Case cases[] = {
        {"image switched off", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"no raycast target", [&] { button->raycastTarget = false; }, [&] { button->raycastTarget = true; }},
        {"moved by its layout", [&] { rect->SetAnchoredPosition(Vec2(60, 0)); },
         [&] { rect->SetAnchoredPosition(Vec2(0)); }},
        {"sized to nothing", [&] { rect->SetSizeDelta(Vec2(0)); }, [&] { rect->SetSizeDelta(Vec2(40, 40)); }},
        {"parent moved by its transform", [&] { holder->transform()->SetLocalPosition(Vec3(300, 0, 0)); },
         [&] { holder->transform()->SetLocalPosition(Vec3(0)); }},
        {"re-anchored to its parent's corner",
         [&] {
             // Anchored to the corner of its 200 unit parent, the button moves 100 units left and
             // down, which is 200 pixels each way.
             rect->SetAnchorMin(Vec2(0));
             rect->SetAnchorMax(Vec2(0));
         },
         [&] {
             rect->SetAnchorMin(Vec2(0.5f));
             rect->SetAnchorMax(Vec2(0.5f));
         }},
        {"canvas group lets the pointer through", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }},
        {"a group that lets it through added above",
         [&] { holder->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [&] { engine->DestroyImmediate(holder->gameObject()->GetComponents<CanvasGroup>().back()); }},
        {"moved under a parent elsewhere", [&] { rect->transform()->SetParent(elsewhere->transform(), false); },
         [&] { rect->transform()->SetParent(holder->transform(), false); }},
        {"a canvas sorted above covers it", [&] { above->sortingOrder = 1; }, [&] { above->sortingOrder = -1; }},
        {"the screen grew", [&] { engine->SetScreenSize(1280, 1440); }, [&] { engine->SetScreenSize(1280, 720); }},
        {"the scaler's reference changed", [&] { scaler->referenceResolution = Vec2(6400, 3600); },
         [&] { scaler->referenceResolution = Vec2(640, 360); }},
    };
    for (const Case& c : cases) {
        c.away();
        Frames(1);
        // Before this step there was one more enter than exits, so equal counts mean exactly one
        // exit and no new enter.
        EXPECT_EQ(exits, enters) << c.what << ": the exit came on the next frame";
        c.back();
        Frames(1);
        EXPECT_EQ(enters, exits + 1) << c.what << ": and the enter when it came back";
        // Idle frames between cases; a stray enter or exit here would upset the counts checked
        // next.
        Frames(2);
    }
    // One enter from when the button first appeared and one for each case coming back.
    EXPECT_EQ(enters, 1 + static_cast<int>(std::size(cases)));
    EXPECT_EQ(RaycastTop(at), button->gameObject());
}

}  // namespace
