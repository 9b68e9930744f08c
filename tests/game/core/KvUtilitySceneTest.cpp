#include <gtest/gtest.h>

#include "game/core/KvUtilityScene.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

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
    KvUtility::tabSelect({a, b}, 1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    KvUtility::setActiveChild(root, false);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf()) << "only direct children";
    KvUtility::ChangeLayersRecursively(root->transform(), "UI");
    EXPECT_EQ(c->Layer(), 5);

    TypeRegistry::Instance().Register<Clicker>("Clicker").Method("Click", &Clicker::Click);
    auto* k = a->AddComponent<Clicker>();
    auto call = KvUtility::getDelegateVoid(a, "Click");
    ASSERT_TRUE(call);
    call();
    EXPECT_EQ(k->clicks, 1);
    EXPECT_FALSE(KvUtility::getDelegateVoid(a, "Nope"));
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
    EXPECT_NEAR(o->transform()->Position().x, 6.f, 1e-5f);
    KvUtility::setToChild(o, home, false);
    EXPECT_EQ(o->transform()->Parent(), p->transform()) << "put back under its old parent";
    auto* q = GameObject::Create("q");
    TransformExtension::Align(q->transform(), o->transform());
    EXPECT_NEAR(q->transform()->Position().x, o->transform()->Position().x, 1e-5f);
}

TEST_F(SceneHelpers, AngleToPoint2DSign) {
    auto* o = GameObject::Create("o");
    EXPECT_NEAR(TransformExtension::AngleToPoint2D(o->transform(), {0, 1, 0}), 0.f, 1e-4f);
    EXPECT_NEAR(TransformExtension::AngleToPoint2D(o->transform(), {-1, 0, 0}), 90.f, 1e-4f);
    EXPECT_NEAR(TransformExtension::AngleToPoint2D(o->transform(), {1, 0, 0}), -90.f, 1e-4f);
}

TEST_F(SceneHelpers, FillObjectKeepsOneInstance) {
    testsupport::TempDir dir;
    Resources::SetContentDir(dir.Path());
    dir.Write("templates/slot.json", R"({"name": "slot"})");
    auto* holder = GameObject::Create("holder");
    Child(holder, "junk");
    GameObject* first = TransformExtension::FillObjectFromResource(holder->transform(), "templates/slot", true);
    EXPECT_EQ(first->Name(), "slot(Clone)");
    first->transform()->SetLocalPosition({3, 3, 3});
    first->SetActive(false);
    GameObject* again = TransformExtension::FillObjectFromResource(holder->transform(), "templates/slot", true);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->transform()->LocalPosition(), Vec3(0));
    EXPECT_EQ(holder->transform()->ChildCount(), 1);
    Handle<GameObject> old(first);
    TransformExtension::FillObjectFromResource(holder->transform(), "templates/slot", false);
    EXPECT_FALSE(old) << "without keepSame the old instance is replaced";
    EXPECT_EQ(holder->transform()->ChildCount(), 1);
    Resources::SetContentDir("");
}

}  // namespace
