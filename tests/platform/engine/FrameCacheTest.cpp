// What frame-to-frame caches rely on: the world version of transforms, the structure version, and
// the frame loop visiting only components with hooks of their own without changing who is called.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::Log;

namespace {

using FrameCache = testsupport::EngineTest;

TEST_F(FrameCache, WorldVersionFollowsEveryChangeAboveAndNothingElse) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid");
    auto* leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    Transform* t = leaf->transform();
    t->SetLocalPosition({1, 0, 0});

    uint64_t seen = 0;
    // Reads the matrix as a cache would, then tells whether the version moved since the last read.
    auto moved = [&] {
        t->LocalToWorldMatrix();
        const bool changed = t->WorldVersion() != seen;
        seen = t->WorldVersion();
        return changed;
    };
    moved();
    EXPECT_FALSE(moved());

    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"root moved", [&] { root->transform()->SetLocalPosition({0, 2, 0}); }, true},
        {"root moved twice before a read", [&] {
             root->transform()->SetLocalPosition({0, 3, 0});
             root->transform()->SetLocalPosition({0, 4, 0});
         }, true},
        {"same position again", [&] { root->transform()->SetLocalPosition({0, 4, 0}); }, false},
        {"same rotation again", [&] { mid->transform()->SetLocalRotation(Quat(1, 0, 0, 0)); }, false},
        {"mid rotated", [&] { mid->transform()->SetLocalEulerAngles({0, 90, 0}); }, true},
        {"mid scaled", [&] { mid->transform()->SetLocalScale({2, 2, 2}); }, true},
        {"a zero of the other sign", [&] { t->SetLocalPosition({1, -0.f, 0}); }, true},
        {"leaf moved to another parent", [&] { t->SetParent(root->transform()); }, true},
        {"a sibling moved", [&] { mid->transform()->SetLocalPosition({5, 5, 5}); }, false},
    };
    for (const Case& c : cases) {
        const Vec3 before = t->Position();
        c.change();
        EXPECT_EQ(moved(), c.moves) << c.what;
        if (!c.moves) {
            EXPECT_EQ(t->Position(), before) << c.what;
        }
    }
    // The matrix itself follows a parent that moves under a child read clean before.
    const Vec3 before = t->Position();
    root->transform()->SetLocalPosition(root->transform()->LocalPosition() + Vec3(10, 0, 0));
    EXPECT_TRUE(moved());
    EXPECT_NEAR(t->Position().x, before.x + 10, 1e-4f);
}

TEST_F(FrameCache, StructureVersionMovesWithTheShapeOfTheScene) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    struct Plain : Component {};
    Component* c = a->AddComponent<Plain>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"object made", [&] { GameObject::Create("c"); }, true},
        {"component added", [&] { b->AddComponent<Plain>(); }, true},
        {"component disabled", [&] { c->SetEnabled(false); }, true},
        {"component enabled", [&] { c->SetEnabled(true); }, true},
        {"object deactivated", [&] { a->SetActive(false); }, true},
        {"deactivated again", [&] { a->SetActive(false); }, false},
        {"object activated", [&] { a->SetActive(true); }, true},
        {"reparented", [&] { b->transform()->SetParent(a->transform()); }, true},
        {"moved among siblings", [&] { b->transform()->SetSiblingIndex(0); }, true},
        {"moved in space", [&] { a->transform()->SetPosition({1, 2, 3}); }, false},
        {"destroyed", [&] { engine->DestroyImmediate(b); }, true},
    };
    for (const Case& k : cases) {
        const uint64_t before = StructureVersion();
        k.change();
        EXPECT_EQ(StructureVersion() != before, k.moves) << k.what;
    }
}

// Hooks of their own at different levels of a hierarchy of types, one object each, in an order
// that interleaves them: the loop must call exactly the overridden hooks, in registration order.
struct OnlyLate : Component {
    std::string id;
    void LateUpdate() override { Log().push_back(id + ".late"); }
};
struct Updater : Component {
    std::string id;
    void Update() override { Log().push_back(id + ".update"); }
    void FixedUpdate() override { Log().push_back(id + ".fixed"); }
};
struct InheritsUpdate : Updater {};  // no hook of its own: the parent type's count
struct NoHooks : Component {
    void Start() override { Log().push_back("none.start"); }
};

TEST_F(FrameCache, FrameLoopCallsEveryOverriddenHookInRegistrationOrder) {
    auto* go = GameObject::Create("go");
    go->AddComponent<OnlyLate>()->id = "l1";
    go->AddComponent<InheritsUpdate>()->id = "i1";
    go->AddComponent<NoHooks>();
    go->AddComponent<Updater>()->id = "u1";
    go->AddComponent<OnlyLate>()->id = "l2";
    engine->time().fixedDeltaTime = 1.f / 60.f;
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"none.start", "i1.fixed", "u1.fixed", "i1.update", "u1.update",
                                               "l1.late", "l2.late"}));
}

TEST_F(FrameCache, FrameLoopSeesComponentsComingAndGoingDuringAPass) {
    struct Spawner : Component {
        std::string id = "s";
        Component* victim = nullptr;
        bool spawned = false;
        void Update() override {
            Log().push_back(id + ".update");
            if (victim) {
                Engine::Current().DestroyImmediate(victim);
                victim = nullptr;
            }
            if (!spawned) {
                spawned = true;
                gameObject()->AddComponent<Updater>()->id = "late-comer";
            }
        }
    };
    auto* go = GameObject::Create("go");
    auto* s = go->AddComponent<Spawner>();
    auto* other = GameObject::Create("other");
    auto* doomed = other->AddComponent<Updater>();
    doomed->id = "doomed";
    other->AddComponent<Updater>()->id = "kept";
    s->victim = doomed;
    engine->time().fixedDeltaTime = 0;  // no fixed steps: only the frame passes are logged
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"s.update", "kept.update"}))
        << "the destroyed one is skipped, the new one waits for its Start";
    Log().clear();
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"s.update", "kept.update", "late-comer.update"}));
}

// Components switched on and off by others during the pass: one that comes later in registration
// order is called in the same pass (or not) as its new state says, one that comes earlier waits
// for the next frame, and one that switches itself off and on again is not called twice.
TEST_F(FrameCache, FrameLoopFollowsComponentsSwitchedDuringAPass) {
    struct Toggled : Component {
        std::string id;
        std::function<void()> act;
        void Update() override {
            Log().push_back(id);
            if (act) act();
        }
    };
    auto* go = GameObject::Create("go");
    std::vector<Toggled*> c;
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        c.push_back(go->AddComponent<Toggled>());
        c.back()->id = id;
    }
    engine->time().fixedDeltaTime = 0;
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    c[0]->SetEnabled(false);
    c[4]->SetEnabled(false);
    c[1]->act = [&] {
        c[2]->SetEnabled(false);  // later: skipped now
        c[4]->SetEnabled(true);   // later: called now
        c[1]->SetEnabled(false);  // itself, off and on: once
        c[1]->SetEnabled(true);
    };
    c[3]->act = [&] { c[0]->SetEnabled(true); };  // earlier: next frame
    Log().clear();
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"b", "d", "e"}));
    c[1]->act = nullptr;
    c[3]->act = nullptr;
    Log().clear();
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a", "b", "d", "e"}));
}

// Hooks added during a pass wait for the next pass of their phase; a removed one is not called,
// and one may remove itself while it runs.
TEST_F(FrameCache, HooksAddedOrRemovedDuringAPass) {
    HookId second = 0, self = 0;
    self = engine->AddHook(Phase::Update, [&] {
        Log().push_back("self");
        engine->RemoveHook(self);
        engine->RemoveHook(second);
        engine->AddHook(Phase::Update, [] { Log().push_back("added"); });
    });
    second = engine->AddHook(Phase::Update, [] { Log().push_back("second"); });
    engine->AddHook(Phase::LateUpdate, [] { Log().push_back("late"); });
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"self", "late"}));
    Log().clear();
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"added", "late"}));
}

}  // namespace
