/*
 * Follows objects through spawning, despawning and delayed despawning in named pools. The first
 * successful spawn creates the pool, a despawned instance is parked inactive and reused, and an
 * object the pool did not make is switched off unless the caller asks otherwise. The delay tests
 * advance the fixture's frames by fixed steps, so timers run on simulated time.
 */
#include <gtest/gtest.h>

#include "game/core/KvSimpleDespawn.h"
#include "game/core/PoolUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class PoolUtilityTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, before any object is created.
        EngineTest::SetUp();
        spark = GameObject::Create("spark");
        // With the template inactive, an active copy proves that spawning switches it on.
        spark->SetActive(false);
    }
    // Looked up afresh on each call because the pool does not exist until a spawn succeeds; until
    // then this is null.
    pool::SpawnPool* Fx() const { return pool::PoolManager::Pools().Find("fx"); }

    GameObject* spark = nullptr;  // the live prefab the pool copies
};

TEST_F(PoolUtilityTest, SpawnsMakeThePoolAndReuseDespawnedInstances) {
    EXPECT_EQ(PoolUtility::Spawn("fx", pool::SpawnSource{}), nullptr);
    EXPECT_EQ(Fx(), nullptr) << "an empty template makes no pool";

    GameObject* a = PoolUtility::Spawn("fx", spark, Vec3{1, 2, 3}, engine::Quat{1, 0, 0, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(Fx(), nullptr);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->transform()->Position(), (Vec3{1, 2, 3}));

    PoolUtility::Despawn("fx", a);
    EXPECT_FALSE(Fx()->IsSpawned(a));
    EXPECT_FALSE(a->ActiveSelf());
    // Reuse needs the same pool name and the same template as the first spawn.
    EXPECT_EQ(PoolUtility::Spawn("fx", spark), a) << "the parked instance is handed out again";

    GameObject* anchor = GameObject::Create("canvas");
    anchor->SetTag("UIAnchor");
    // The text argument is a tag, and the instance is placed under the object that carries it.
    GameObject* b = PoolUtility::Spawn("fx", spark, "UIAnchor");
    EXPECT_EQ(b->transform()->Parent(), anchor->transform());
    GameObject* c = PoolUtility::Spawn("fx", spark, "NoSuchTag");
    // A tag nobody carries still yields an instance, just not under the anchor.
    EXPECT_NE(c->transform()->Parent(), anchor->transform());

    GameObject* shelf = GameObject::Create("shelf");
    PoolUtility::DespawnToParent("fx", b, shelf->transform());
    // The despawned instance is parked under the given parent, not where it was spawned.
    EXPECT_EQ(b->transform()->Parent(), shelf->transform());
    EXPECT_FALSE(b->ActiveSelf());

    PoolUtility::DespawnAll("fx");
    EXPECT_EQ(Fx()->SpawnedCount(), 0);
    // An unknown pool name must be accepted without effect.
    PoolUtility::DespawnAll("missing");
}

TEST_F(PoolUtilityTest, ObjectsNoPoolMadeAreSwitchedOffUnlessAskedNotTo) {
    GameObject* scenePop = GameObject::Create("pop");
    // The final true asks for objects the pool did not make to be left as they are.
    PoolUtility::Despawn("fx", scenePop, true);
    EXPECT_TRUE(scenePop->ActiveSelf());
    PoolUtility::Despawn("fx", scenePop);
    EXPECT_FALSE(scenePop->ActiveSelf()) << "no such pool: switched off";

    GameObject* pooled = PoolUtility::Spawn("fx", spark);
    // Switched on again, so that the next despawn has a change to show.
    scenePop->SetActive(true);
    PoolUtility::Despawn("fx", scenePop);
    EXPECT_FALSE(scenePop->ActiveSelf()) << "the pool exists but did not make it";
    EXPECT_TRUE(Fx()->IsSpawned(pooled));
    PoolUtility::Despawn("other", pooled, true);
    EXPECT_TRUE(Fx()->IsSpawned(pooled)) << "a pool that did not make it leaves it alone";
    EXPECT_TRUE(pooled->ActiveSelf());
    // A null object must be tolerated.
    PoolUtility::Despawn("fx", nullptr);
}

TEST_F(PoolUtilityTest, DelayedDespawnWaitsWhenItCan) {
    // A pooled instance without a timer of its own: the pool's timer.
    GameObject* pooled = PoolUtility::Spawn("fx", spark);
    PoolUtility::DelayedDespawn("fx", pooled, 0.5f);
    // Ten frames of 0.04 make 0.4 seconds, short of the 0.5 delay; the next five bring it to 0.6.
    Frames(10, 0.04f);
    EXPECT_TRUE(Fx()->IsSpawned(pooled));
    Frames(5, 0.04f);
    EXPECT_FALSE(Fx()->IsSpawned(pooled));

    // An object with a KvSimpleDespawn: its timer, re-armed with the new time.
    GameObject* timed = GameObject::Create("timed");
    auto* timer = timed->AddComponent<KvSimpleDespawn>();
    PoolUtility::DelayedDespawn("fx", timed, 0.3f);
    // The pool name is handed to the component, which needs it when its timer ends.
    EXPECT_EQ(timer->poolName, "fx");
    // 0.2 seconds have passed here, short of 0.3; the second batch reaches 0.4.
    Frames(5, 0.04f);
    EXPECT_TRUE(timed->ActiveSelf());
    Frames(5, 0.04f);
    EXPECT_FALSE(timed->ActiveSelf());

    // Anything else: at once.
    GameObject* plain = GameObject::Create("plain");
    // With no timer to carry it, the delay of 5 is ignored: the object is off before a single
    // frame runs.
    PoolUtility::DelayedDespawn("fx", plain, 5);
    EXPECT_FALSE(plain->ActiveSelf());
}

}  // namespace
