/*
 * Checks how objects are shown, hidden, destroyed, pooled and kept across scenes by the lifecycle
 * components. Tests create an object, call Quit, Kill or a message on it, and step frames or flush
 * pending destroys to see when the effect lands. Small probe components make some calls from
 * inside a frame, because the result depends on whether the end of that frame is still ahead.
 * Static settings changed by a test, such as the content directory and the start flag query, are
 * put back at its end.
 */
#include <gtest/gtest.h>

#include "game/core/KvObject.h"
#include "game/core/KvPersist.h"
#include "game/core/KvSimpleDespawn.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/pool/PoolManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

using Lifecycle = testsupport::EngineTest;

TEST_F(Lifecycle, StartupQuitAndQuitAtEndOfFrame) {
    auto* go = GameObject::Create("screen");
    auto* o = go->AddComponent<KvObject>();
    o->Quit();
    EXPECT_FALSE(go->ActiveSelf());
    o->Startup();
    EXPECT_TRUE(go->ActiveSelf());
    o->isQuitUsingCoroutine = true;
    // Calls Quit from Update and records the active state at once, before the frame ends. Clearing
    // the target makes it fire a single time.
    struct Probe : Component {
        KvObject* target = nullptr;
        bool seenActive = false;
        void Update() override {
            if (target) {
                target->Quit();
                seenActive = target->gameObject()->ActiveSelf();
                target = nullptr;
            }
        }
    };
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    p->target = o;
    Frames(1);
    EXPECT_TRUE(p->seenActive) << "still shown within the frame";
    EXPECT_FALSE(go->ActiveSelf()) << "hidden at its end";
}

TEST_F(Lifecycle, KillWaitsAMomentWhileTimeRunsAndNotWhenStopped) {
    auto* a = GameObject::Create("a")->AddComponent<KvObject>();
    Handle<GameObject> ha(a->gameObject());
    a->Kill();
    EXPECT_TRUE(ha);
    Frames(1);
    EXPECT_FALSE(ha);
    // With the time scale at 0 a delay on the game clock would never run out, so Kill must not
    // wait for one here.
    Time::SetTimeScale(0);
    auto* b = GameObject::Create("b")->AddComponent<KvObject>();
    Handle<GameObject> hb(b->gameObject());
    struct Killer : Component {
        KvObject* target = nullptr;
        void Update() override {
            // The target is cleared before Kill runs, so a later Update cannot touch the destroyed
            // object.
            if (target) std::exchange(target, nullptr)->Kill();
        }
    };
    GameObject::Create("k")->AddComponent<Killer>()->target = b;
    Frames(1);
    EXPECT_FALSE(hb) << "destroyed within the frame although time is stopped";
}

TEST_F(Lifecycle, ActionEventsAndMessagesByName) {
    RegisterLifecycleTypes();
    auto* go = GameObject::Create("o");
    auto* o = go->AddComponent<KvObject>();
    int ends = 0;
    o->OnActionEnd.OnAction(KvAction<>::Handler::Keyed(1, [&ends] { ++ends; }));
    // The message is sent to the game object by name and raises the event of the same name on its
    // component, once for each send.
    go->SendMessage("OnActionEnd");
    go->SendMessage("OnActionEnd");
    EXPECT_EQ(ends, 2);
}

TEST_F(Lifecycle, SimpleDespawnTimesOutOnceIntoItsPool) {
    testsupport::TempDir dir;
    Resources::SetContentDir(dir.Path());
    dir.Write("templates/fx.json", R"({"name": "fx", "components": [{"type": "KvSimpleDespawn",
        "destroyTime": 0.5, "poolName": "fx", "disableToDespawn": true}]})");
    // The template names its component type as text, so the type must be registered before Spawn
    // builds the object.
    RegisterLifecycleTypes();
    auto& pool = pool::PoolManager::Pools()["fx"];
    GameObject* fx = pool.Spawn(TemplateRef{"templates/fx"});
    ASSERT_TRUE(pool.IsSpawned(fx));
    // 20 frames are 0.4 s and 10 more make 0.6 s, on either side of the 0.5 s destroyTime.
    Frames(20, 0.02f);
    EXPECT_TRUE(pool.IsSpawned(fx));
    Frames(10, 0.02f);
    EXPECT_FALSE(pool.IsSpawned(fx)) << "back in the pool after 0.5 s";
    EXPECT_TRUE(fx->GetComponent<KvSimpleDespawn>()->isDespawned);

    // Not a pooled instance: it just hides; a destroyTime of 0 never closes by itself.
    auto* plain = GameObject::Create("plain")->AddComponent<KvSimpleDespawn>();
    plain->destroyTime = 0.1f;
    // The component was added to an active object before destroyTime was set, so OnEnable is
    // called by hand to start the count with the new value.
    plain->OnEnable();
    auto* forever = GameObject::Create("forever")->AddComponent<KvSimpleDespawn>();
    Frames(20, 0.02f);
    EXPECT_FALSE(plain->gameObject()->ActiveSelf());
    EXPECT_TRUE(forever->gameObject()->ActiveSelf());
    // The temporary directory belongs to this test, so the content directory must not go on
    // pointing to it.
    Resources::SetContentDir("");
}

TEST_F(Lifecycle, PersistKeepsTheFirstOfATagAndHonoursTheStartFlag) {
    auto make = [](const char* name, bool perTag, bool killOutsideStart) {
        auto* go = GameObject::Create(name);
        go->SetTag("Manager");
        // Kept inactive until both flags are set, so that KvPersist sees them when the object is
        // activated.
        go->SetActive(false);
        auto* p = go->AddComponent<KvPersist>();
        p->removeThisIfSameTagExist = perTag;
        p->killInNotStartScene = killOutsideStart;
        go->SetActive(true);
        return Handle<GameObject>(go);
    };
    auto first = make("first", true, false);
    auto second = make("second", true, false);
    // Carries out the pending destroys without stepping a frame. Both objects have the same tag,
    // and the later one gives way.
    engine->FlushDestroys();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(first->GetScene(), engine->PersistentScene());
    // Answers that the game did not come through its start scene, which makes killInNotStartScene
    // destroy the object.
    KvPersist::startFlagQuery = [] { return false; };
    auto early = make("early", false, true);
    engine->FlushDestroys();
    EXPECT_FALSE(early);
    KvPersist::startFlagQuery = nullptr;
}

}  // namespace
