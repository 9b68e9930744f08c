/*
 * Checks when the engine calls component hooks and how objects are activated, found and destroyed.
 * Recorder writes its state changes to the shared Log and only counts its per-frame hooks, so
 * tests compare the log for order and the counters for how often frames reached it. Time moves
 * only through Frames or Step, and a requested destroy takes effect at the end of a frame or in
 * FlushDestroys. Other tests cover the game clock, searches and application events.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::Log;

namespace {

struct Recorder : Component {
    std::string id = "r";
    int updates = 0, fixed = 0, late = 0;
    void Awake() override { Log().push_back(id + ".Awake"); }
    void OnEnable() override { Log().push_back(id + ".OnEnable"); }
    void Start() override { Log().push_back(id + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
    void LateUpdate() override { ++late; }
    void OnDisable() override { Log().push_back(id + ".OnDisable"); }
    void OnDestroy() override { Log().push_back(id + ".OnDestroy"); }
};

using Lifecycle = testsupport::EngineTest;

TEST_F(Lifecycle, OrderFromCreationToDestroyAtEndOfFrame) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // On an active object, Awake and OnEnable run inside AddComponent, while Start waits for the
    // next frame and comes in the same frame as the first Update.
    EXPECT_EQ(Log(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Log().back(), "r.Start");
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->late, 1);
    go->SetActive(false);
    EXPECT_EQ(Log().back(), "r.OnDisable");
    Frames(1);
    EXPECT_EQ(r->updates, 1) << "inactive objects are not updated";
    go->SetActive(true);
    EXPECT_EQ(Log().back(), "r.OnEnable");
    Log().clear();

    // The handle can still be asked after the component is destroyed, when the raw pointer r must
    // no longer be used.
    Handle<Recorder> h(r);
    struct Killer : Component {
        GameObject* target = nullptr;
        void Update() override {
            Engine::Current().Destroy(target);
            // Logged straight after the request, this shows that the target outlives the Update
            // that destroys it; its OnDisable and OnDestroy follow later in the frame.
            Log().push_back(target->Alive() ? "alive after Destroy" : "gone");
        }
    };
    auto* k = GameObject::Create("k")->AddComponent<Killer>();
    k->target = go;
    Frames(1);
    EXPECT_FALSE(h) << "destroyed at the end of the frame";
    EXPECT_EQ(Log(), (std::vector<std::string>{"alive after Destroy", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectsAwakeOnFirstActivationAndDisabledComponentsDoNotStart) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(Log().empty());
    // Disabled before the object is first activated, so activation brings Awake alone. OnEnable
    // comes when the component is enabled, and Start with the frame after that.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Log(), (std::vector<std::string>{"r.Awake"}));
    Frames(2);
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, ChildrenFollowParentActivationAndDestruction) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    auto* rc = child->AddComponent<Recorder>();
    rc->id = "c";
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child keeps its own flag when the parent is switched off; only the state it inherits
    // changes.
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    Log().clear();
    Engine::Current().Destroy(parent);
    EXPECT_TRUE(Log().empty()) << "between frames too, a destroy waits";
    engine->FlushDestroys();
    EXPECT_EQ(Log(), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    // Only the parent was passed to Destroy, so a count of zero shows that the child went with it.
    EXPECT_EQ(Engine::Current().ObjectCount(), 0u);
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeUnderVaryingFrameTimes) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    // 0.5 s of game time in uneven frames gives exactly 25 steps of 0.02 s.
    const float frames[] = {0.013f, 0.031f, 0.007f, 0.049f, 0.1f, 0.0f, 0.3f};
    for (float dt : frames) engine->Step(dt);
    EXPECT_EQ(r->fixed, 25);
    EXPECT_NEAR(Time::FixedTime(), 0.5f, 1e-5f);
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(r->fixed, 25) << "no fixed steps while time is stopped";
    Time::SetTimeScale(2);
    // At double speed 0.05 s is 0.1 s of game time, which is 5 steps of 0.02 s: 25 + 5 = 30.
    engine->Step(0.05f);
    EXPECT_EQ(r->fixed, 30);
}

TEST_F(Lifecycle, LongFramesAreClampedForTheGameClockOnly) {
    engine->Step(2.0f);
    // The game clock takes at most a third of a second from one frame, while the unscaled and real
    // clocks take the full 2 s.
    EXPECT_NEAR(Time::DeltaTime(), 1.f / 3.f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 2.f, 1e-6f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.f, 1e-6f);
}

TEST_F(Lifecycle, DelayedDestroyWaitsOnGameTime) {
    auto* go = GameObject::Create("a");
    Handle<GameObject> h(go);
    Engine::Current().Destroy(go, 0.1f);
    // Five frames make 0.05 s, short of the 0.1 s delay. Six more make 0.11 s, clearly past it, so
    // rounding at the exact limit cannot decide the result.
    Frames(5, 0.01f);
    EXPECT_TRUE(h);
    Frames(6, 0.01f);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, ComponentDestroyLeavesTheObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Engine::Current().Destroy(r);
    engine->FlushDestroys();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->Alive());
    EXPECT_EQ(Log().back(), "r.OnDestroy");
}

TEST_F(Lifecycle, FindByNamePathTagAndType) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    b->transform()->SetParent(a->transform());
    b->SetTag("Ball");
    b->AddComponent<Recorder>();
    EXPECT_EQ(engine->Find("B"), b);
    EXPECT_EQ(engine->Find("A/B"), b);
    // A path is matched with or without the leading slash, and a bare name also finds a child.
    EXPECT_EQ(engine->Find("/A/B"), b);
    EXPECT_EQ(engine->FindWithTag("Ball"), b);
    EXPECT_EQ(engine->FindObjectOfType<Recorder>()->gameObject(), b);
    b->SetActive(false);
    EXPECT_EQ(engine->Find("B"), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes inactive objects, which the searches otherwise leave out.
    EXPECT_NE(engine->FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(true)->gameObject(), b);
}

// Tag searches answer from an index kept as tags change: retagged, destroyed and inactive objects
// drop out, and the answers stay in creation order whatever order the tags were set in.
TEST_F(Lifecycle, TagSearchesFollowRetaggingAndDestroys) {
    auto* first = GameObject::Create("first");
    auto* second = GameObject::Create("second");
    auto* third = GameObject::Create("third");
    // The tags are set in the order third, first, second, so a list kept in tagging order would
    // fail the next check.
    third->SetTag("Block");
    first->SetTag("Block");
    second->SetTag("Block");
    EXPECT_EQ(engine->FindGameObjectsWithTag("Block"), (std::vector<GameObject*>{first, second, third}));
    EXPECT_EQ(engine->FindWithTag("Block"), first);

    first->SetTag("Player");
    second->SetActive(false);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Block"), (std::vector<GameObject*>{third}));
    EXPECT_EQ(engine->FindWithTag("Player"), first);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Untagged").size(), 0u) << "the only untagged one is inactive";

    engine->Destroy(third);
    EXPECT_EQ(engine->FindWithTag("Block"), third) << "a destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(engine->FindWithTag("Block"), nullptr);
    second->SetActive(true);
    // The tag was kept while the object was inactive, so activating it is enough to make it
    // findable again.
    EXPECT_EQ(engine->FindWithTag("Block"), second);
    EXPECT_EQ(engine->FindWithTag("NoSuchTag"), nullptr);
    second->SetTag("Untagged");
    // By now the first is tagged Player and the third is destroyed, which leaves one match.
    EXPECT_EQ(engine->FindGameObjectsWithTag("Untagged"), (std::vector<GameObject*>{second}));
}

TEST_F(Lifecycle, PauseFocusAndQuitReachActiveComponents) {
    struct App : Component {
        void OnApplicationPause(bool p) override { Log().push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { Log().push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { Log().push_back("quit"); }
    };
    GameObject::Create("a")->AddComponent<App>();
    engine->SetPaused(true);
    // Repeating the current state must not call the hook again: the log holds a single "pause".
    engine->SetPaused(true);
    engine->SetFocused(false);
    engine->SetPaused(false);
    engine->Quit();
    // No frame is run in this test, so every entry was logged during the calls above.
    EXPECT_EQ(Log(), (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
