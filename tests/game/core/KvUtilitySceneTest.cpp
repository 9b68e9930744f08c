/*
 * Runs the scene helpers against live objects in the engine fixture: activation, layers, delegates
 * found by name, reparenting, alignment, angles, filling a holder from content, camera bounds and
 * UI layout. Tests build small hierarchies, call a helper and read the transforms or components
 * back. Some depend on process-wide settings, namely the content directory and the random seed,
 * which must be set before the call that uses them.
 */
#include <gtest/gtest.h>

#include "game/core/KvUtilityScene.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Counts its own calls, so a test can tell that a delegate found by method name reached this very
// component.
struct Clicker : Component {
    int clicks = 0;
    void Click() { ++clicks; }
};

using SceneHelpers = testsupport::EngineTest;

GameObject* Child(GameObject* parent, const std::string& name) {
    auto* c = GameObject::Create(name);
    c->transform()->SetParent(parent->transform(), false);
    return c;
}

TEST_F(SceneHelpers, TabsChildrenLayersAndDelegates) {
    auto* root = GameObject::Create("root");
    auto* a = Child(root, "a");
    auto* b = Child(root, "b");
    auto* c = Child(b, "c");
    // The index counts from zero: 1 leaves b on and switches a off.
    KvUtility::tabSelect({a, b}, 1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    KvUtility::setActiveChild(root, false);
    EXPECT_FALSE(b->ActiveSelf());
    // ActiveSelf is the object's own flag, so c still reads true although its parent b is now off.
    EXPECT_TRUE(c->ActiveSelf()) << "only direct children";
    KvUtility::ChangeLayersRecursively(root->transform(), "UI");
    // The "UI" layer has number 5. Checking the grandchild proves that the walk goes below the
    // first level.
    EXPECT_EQ(c->Layer(), 5);

    // A method can be found by its text name only once it is registered, so this comes before the
    // lookup.
    TypeRegistry::Instance().Register<Clicker>("Clicker").Method("Click", &Clicker::Click);
    auto* k = a->AddComponent<Clicker>();
    auto call = KvUtility::getDelegateVoid(a, "Click");
    ASSERT_TRUE(call);
    call();
    EXPECT_EQ(k->clicks, 1);
    EXPECT_FALSE(KvUtility::getDelegateVoid(a, "Nope"));
    // Immediate destruction leaves the delegate outliving its target at the next call; k must not
    // be read from here on.
    engine->DestroyImmediate(k);
    call();  // the target is gone: nothing happens
}

TEST_F(SceneHelpers, SetToChildAndAlign) {
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({5, 0, 0});
    auto* home = GameObject::Create("home");
    auto* o = Child(home, "o");
    KvUtility::setToChild(o, p, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, true);
    EXPECT_EQ(o->transform()->Parent(), p->transform());
    // Local x of 1 under a parent at x = 5 gives world x = 6.
    EXPECT_NEAR(o->transform()->Position().x, 6.f, 1e-5f);
    // The last argument decides whether the new parent is kept: true above left o under p, while
    // false moves it back there after the visit to home.
    KvUtility::setToChild(o, home, false);
    EXPECT_EQ(o->transform()->Parent(), p->transform()) << "put back under its old parent";
    auto* q = GameObject::Create("q");
    // The first transform moves to match the second; o stays where it is.
    TransformExtension::Align(q->transform(), o->transform());
    EXPECT_NEAR(q->transform()->Position().x, o->transform()->Position().x, 1e-5f);
}

TEST_F(SceneHelpers, AngleToPoint2DSign) {
    auto* o = GameObject::Create("o");
    EXPECT_NEAR(TransformExtension::AngleToPoint2D(o->transform(), {0, 1, 0}), 0.f, 1e-4f);
    // The object's up direction is zero and counterclockwise is positive, so a point on the left
    // gives 90 and one on the right -90.
    EXPECT_NEAR(TransformExtension::AngleToPoint2D(o->transform(), {-1, 0, 0}), 90.f, 1e-4f);
    EXPECT_NEAR(TransformExtension::AngleToPoint2D(o->transform(), {1, 0, 0}), -90.f, 1e-4f);
}

TEST_F(SceneHelpers, FillObjectKeepsOneInstance) {
    testsupport::TempDir dir;
    // This setting is static, so it must point at the temporary directory before the first load.
    Resources::SetContentDir(dir.Path());
    dir.Write("templates/slot.json", R"({"name": "slot"})");
    auto* holder = GameObject::Create("holder");
    // A child that is not the wanted instance must be cleared out, which the child count of 1
    // checks later.
    Child(holder, "junk");
    GameObject* first = TransformExtension::FillObjectFromResource(holder->transform(), "templates/slot", true);
    EXPECT_EQ(first->Name(), "slot(Clone)");
    // Moving the instance and switching it off gives the second fill something to undo: it must
    // come back active and at local zero.
    first->transform()->SetLocalPosition({3, 3, 3});
    first->SetActive(false);
    GameObject* again = TransformExtension::FillObjectFromResource(holder->transform(), "templates/slot", true);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->transform()->LocalPosition(), Vec3(0));
    EXPECT_EQ(holder->transform()->ChildCount(), 1);
    // The handle tells whether the object still exists without touching the raw pointer, which
    // dangles after the replacement.
    Handle<GameObject> old(first);
    TransformExtension::FillObjectFromResource(holder->transform(), "templates/slot", false);
    EXPECT_FALSE(old) << "without keepSame the old instance is replaced";
    EXPECT_EQ(holder->transform()->ChildCount(), 1);
    // Takes the temporary path out of the static setting before the directory object goes out of
    // scope.
    Resources::SetContentDir("");
}

}  // namespace

#include "game/core/KvPairControl.h"
#include "platform/engine/Random.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

TEST_F(SceneHelpers, ViewBoundaryOfTheMainCamera) {
    auto* camObj = GameObject::Create("cam");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    engine->SetScreenSize(200, 100);
    camObj->transform()->SetPosition({0, 0, -10});
    // The result is left, bottom, right, top. The half height is orthographicSize, 5, and the 200
    // by 100 screen has an aspect of 2, so the half width is 10. The point (3, 3, 0) does not
    // shift the bounds.
    const Vec4 b = KvUtility::getBoundary(Vec3(3, 3, 0));
    EXPECT_NEAR(b.x, -10.f, 1e-3f);
    EXPECT_NEAR(b.y, -5.f, 1e-3f);
    EXPECT_NEAR(b.z, 10.f, 1e-3f);
    EXPECT_NEAR(b.w, 5.f, 1e-3f);
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = KvUtility::getRandomPosInBoundary(Vec3(0));
        // A boundary point needs just one coordinate on its limit, x at ±10 or y at ±5; the other
        // may lie anywhere along that side.
        const bool onEdge = std::abs(std::abs(p.x) - 10.f) < 1e-3f || std::abs(std::abs(p.y) - 5.f) < 1e-3f;
        ASSERT_TRUE(onEdge) << p.x << "," << p.y;
        const Vec3 q = KvUtility::getRandomPosInArea(Vec3(0));
        ASSERT_TRUE(std::abs(q.x) <= 10.f && std::abs(q.y) <= 5.f && q.z == 0.f);
    }
}

TEST_F(SceneHelpers, UIElementsKeepTheirLayoutWhenReparentedAndFill) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* item = GameObject::Create("item");
    engine::ui::RectTransform::Of(a)->SetSizeDelta({400, 300});
    engine::ui::RectTransform::Of(b)->SetSizeDelta({100, 100});
    auto* r = engine::ui::RectTransform::Of(item);
    item->transform()->SetParent(a->transform(), false);
    r->SetAnchoredPosition({12, 34});
    r->SetSizeDelta({50, 60});
    // The two parents differ in size, so a move that kept the world placement instead of the
    // layout values would show up in the checks below.
    KvUtility::setToChild(item, b, true);
    EXPECT_EQ(r->AnchoredPosition(), Vec2(12, 34));
    EXPECT_EQ(r->SizeDelta(), Vec2(50, 60));
    // The anchors spread to the parent's corners, the argument lands in both size deltas and the
    // old offset of (12, 34) is cleared.
    TransformExtension::RectToFill(item, 10);
    EXPECT_EQ(r->AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(r->AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(r->SizeDelta(), Vec2(10, 10));
    EXPECT_EQ(r->AnchoredPosition(), Vec2(0, 0));

    auto* labels = GameObject::Create("pair");
    auto* k = GameObject::Create("k")->AddComponent<engine::ui::Text>();
    auto* v = GameObject::Create("v")->AddComponent<engine::ui::Text>();
    auto* pc = labels->AddComponent<KvPairControl>();
    // Both labels must be attached before init, which writes the pair into their texts.
    pc->key.Reset(k);
    pc->val.Reset(v);
    pc->init(KvStringIntPair("power", 7));
    EXPECT_EQ(k->text, "power");
    EXPECT_EQ(v->text, "7");
}

}  // namespace
