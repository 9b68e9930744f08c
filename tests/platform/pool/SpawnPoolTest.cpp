/*
 * Follows instances through a pool's cycle of spawning, parking and reuse, and through the cases
 * that interrupt it: destruction, timers, limits and missing content. Reuse is proved by getting
 * the same GameObject pointer back or by an unchanged engine object count. Event order is read
 * from the shared log, which is cleared before a step so that it holds that step's events alone.
 */
#include "platform/pool/SpawnPool.h"

#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

using namespace engine;
using pool::SpawnPool;
using pool::SpawnSource;
using pooltest::PoolProbe;
using testsupport::Log;
using Strings = std::vector<std::string>;

namespace {

using SpawnPoolTest = pooltest::PoolTest;

TEST_F(SpawnPoolTest, DespawnedInstanceIsReusedPlacedBeforeItWakesAndTold) {
    SpawnPool& p = Pools()["fx"];
    // The x of 3 given here replaces the template's own 7, which is why the log below shows @3 for
    // both objects.
    GameObject* first = p.Spawn(pop, Vec3(3, 0, 0), EulerToQuat(Vec3(0, 90, 0)));
    ASSERT_NE(first, nullptr);
    // Awake and OnEnable already see the spawn position; the message comes after, root first.
    EXPECT_EQ(Log(), (Strings{"root.Awake", "root.OnEnable@3", "child.Awake", "child.OnEnable@3",
                              "root.OnSpawned", "child.OnSpawned"}));
    EXPECT_NEAR(first->transform()->EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(first->transform()->Parent(), p.transform()) << "no parent given: under the pool";

    Log().clear();
    ASSERT_TRUE(p.Despawn(first));
    // Just the two messages appear, because the probe overrides no hook for being disabled.
    EXPECT_EQ(Log(), (Strings{"root.OnDespawned", "child.OnDespawned"}));
    EXPECT_FALSE(first->ActiveSelf());

    Log().clear();
    Transform* anchor = GameObject::Create("Anchor")->transform();
    anchor->SetPosition(Vec3(10, 0, 0));
    GameObject* again = p.Spawn(pop, anchor);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform()->Parent(), anchor);
    EXPECT_EQ(again->transform()->LocalPosition(), Vec3(7, 0, 0))
        << "the template's own pose, not the last one";
    EXPECT_TRUE(again->ActiveInHierarchy());
    // The anchor's x of 10 plus the template's local 7 gives 17. Awake is absent because the
    // objects already woke at their first spawn.
    EXPECT_EQ(Log(), (Strings{"root.OnEnable@17", "child.OnEnable@17", "root.OnSpawned", "child.OnSpawned"}));
    EXPECT_EQ(p.SpawnedCount(), 1);
    EXPECT_EQ(p.DespawnedCount(), 0);
}

TEST_F(SpawnPoolTest, IsSpawnedOnlyForLiveInstancesOfThisPool) {
    SpawnPool& a = Pools()["a"];
    SpawnPool& b = Pools()["b"];
    GameObject* inA = a.Spawn(pop);
    GameObject* loose = GameObject::Create("loose");
    EXPECT_TRUE(a.IsSpawned(inA));
    EXPECT_FALSE(b.IsSpawned(inA));
    EXPECT_FALSE(a.IsSpawned(loose));
    EXPECT_FALSE(a.IsSpawned(nullptr));

    EXPECT_FALSE(b.Despawn(inA)) << "another pool's instance is left alone";
    EXPECT_TRUE(inA->ActiveSelf());
    EXPECT_FALSE(a.Despawn(loose));
    EXPECT_TRUE(loose->ActiveSelf());

    // Once parked, an instance no longer counts as spawned even in the pool that owns it, so the
    // second Despawn returns false.
    ASSERT_TRUE(a.Despawn(inA));
    EXPECT_FALSE(a.IsSpawned(inA));
    EXPECT_FALSE(a.Despawn(inA)) << "a second despawn does nothing";
}

TEST_F(SpawnPoolTest, DespawnAllParksEveryLiveInstanceForTheNextSpawns) {
    SpawnPool& p = Pools()["block"];
    GameObject* anchor = GameObject::Create("Anchor");
    // The middle instance sits under an anchor, so the parent check below shows that DespawnAll
    // brings it back under the pool.
    std::vector<GameObject*> made{p.Spawn(pop), p.Spawn(pop, anchor->transform()), p.Spawn(pop)};
    p.DespawnAll();
    EXPECT_EQ(p.SpawnedCount(), 0);
    EXPECT_EQ(p.DespawnedCount(), 3);
    for (auto* go : made) {
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_EQ(go->transform()->Parent(), p.transform());
    }
    const size_t objects = engine->ObjectCount();
    for (int i = 0; i < 3; ++i) {
        GameObject* go = p.Spawn(pop);
        // Any of the three may come back; the order in which parked instances are reused is left
        // open.
        EXPECT_NE(std::find(made.begin(), made.end(), go), made.end());
    }
    EXPECT_EQ(engine->ObjectCount(), objects) << "all three came from the parked ones";
    // With no spare left, a fourth spawn has to build a new instance, which brings the live count
    // to 3 + 1 = 4.
    EXPECT_NE(p.Spawn(pop), nullptr);
    EXPECT_EQ(p.SpawnedCount(), 4);
}

TEST_F(SpawnPoolTest, DestroyedInstancesAreNeverHandedOutAgain) {
    SpawnPool& p = Pools()["fx"];
    GameObject* anchor = GameObject::Create("Anchor");
    GameObject* live = p.Spawn(pop);
    GameObject* parked = p.Spawn(pop);
    GameObject* underAnchor = p.Spawn(pop, anchor->transform());
    // The ids are copied while the objects still exist. Comparing pointers later would prove
    // nothing, since a new object may be given a freed address.
    const int64_t ids[] = {live->InstanceId(), parked->InstanceId(), underAnchor->InstanceId()};
    p.Despawn(parked);
    // Counted once before the destroys, so that the counts below cannot be left over from then.
    EXPECT_EQ(p.SpawnedCount(), 2);
    EXPECT_EQ(p.DespawnedCount(), 1);

    engine->Destroy(live);
    engine->Destroy(parked);
    engine->Destroy(anchor);  // takes the instance under it along
    engine->FlushDestroys();
    EXPECT_EQ(p.SpawnedCount(), 0);
    EXPECT_EQ(p.DespawnedCount(), 0);

    GameObject* fresh = p.Spawn(pop);
    ASSERT_NE(fresh, nullptr);
    for (int64_t id : ids) EXPECT_NE(fresh->InstanceId(), id);
    // The pool must still work normally after losing its instances, so the new one is parked and
    // reused once.
    EXPECT_TRUE(p.Despawn(fresh));
    EXPECT_EQ(p.Spawn(pop), fresh);
}

TEST_F(SpawnPoolTest, DelayedDespawnRunsOnGameTimeAndARespawnCancelsIt) {
    SpawnPool& p = Pools()["fx"];
    GameObject* a = p.Spawn(pop);
    GameObject* b = p.Spawn(pop);
    ASSERT_TRUE(p.DespawnAfter(a, 0.5f));
    ASSERT_TRUE(p.DespawnAfter(b, 0.5f));
    Frames(1, 0.1f);
    // Parking b by hand and spawning it again starts a new life for the same object, while the
    // timer from its first life would still have 0.4 seconds to run.
    p.Despawn(b);
    ASSERT_EQ(p.Spawn(pop), b) << "b lives again before its old timer is due";

    Time::SetTimeScale(0);
    // Ten frames of 0.1 add up to a full second, well past the 0.5 delay, so a timer on unscaled
    // time would have fired here.
    Frames(10, 0.1f);
    EXPECT_TRUE(p.IsSpawned(a)) << "stopped game time holds the timer";
    Time::SetTimeScale(1);
    // Game time now reaches 0.1 + 5 x 0.1 = 0.6, past the 0.5 set for both. Only a is parked,
    // which shows that b's old timer was dropped.
    Frames(5, 0.1f);
    EXPECT_FALSE(p.IsSpawned(a));
    EXPECT_TRUE(p.IsSpawned(b));
    EXPECT_FALSE(p.DespawnAfter(a, 1)) << "not live";
}

TEST_F(SpawnPoolTest, PreloadAndLimit) {
    SpawnPool& p = Pools()["fx"];
    p.Preload(pop, 3);
    EXPECT_EQ(p.DespawnedCount(), 3);
    EXPECT_TRUE(Log().empty()) << "preloaded instances wake only when first spawned";
    // Preload tops up to the given number and does not add to it: three are parked, so asking for
    // two makes none.
    p.Preload(pop, 2);
    EXPECT_EQ(p.DespawnedCount(), 3) << "already has enough";

    // The limit counts live instances, not parked ones. Two of the three preloaded instances go
    // out, and the third spawn returns null with one still parked.
    p.SetLimit(pop, 2);
    GameObject* a = p.Spawn(pop);
    GameObject* b = p.Spawn(pop);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(p.Spawn(pop), nullptr) << "full, though one is still parked";
    EXPECT_EQ(p.SpawnedCount(), 2);

    p.SetLimit(pop, 2, /*recycleOldest=*/true);
    Log().clear();
    // At the limit, the longest-living instance is taken back and handed out again. That makes a
    // the newest, so the next spawn takes b.
    EXPECT_EQ(p.Spawn(pop), a);
    EXPECT_EQ(Log().front(), "root.OnDespawned") << "the recycled instance is despawned first";
    EXPECT_EQ(p.Spawn(pop), b);
}

TEST_F(SpawnPoolTest, LivePrefabIsCopiedAndItsCopiesReused) {
    GameObject* prefab = GameObject::Create("coin");
    prefab->AddComponent<PoolProbe>()->id = "coin";
    prefab->transform()->SetLocalScale(Vec3(2));
    SpawnPool& p = Pools()["coins"];
    GameObject* copy = p.Spawn(prefab, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prefab);
    EXPECT_EQ(copy->transform()->LocalScale(), Vec3(2));
    // The scale is spoiled on purpose before parking, so that the reused copy can show it is reset
    // from 9 to 2.
    copy->transform()->SetLocalScale(Vec3(9));
    p.Despawn(copy);
    EXPECT_EQ(p.Spawn(prefab), copy);
    EXPECT_EQ(copy->transform()->LocalScale(), Vec3(2)) << "scale comes back to the prefab's";
    EXPECT_TRUE(prefab->ActiveSelf()) << "the prefab itself stays as it is";
    // An empty source gives null, whereas a template path that cannot be found throws, as the next
    // test shows.
    EXPECT_EQ(p.Spawn(SpawnSource()), nullptr);
}

TEST_F(SpawnPoolTest, MissingTemplateIsAContentError) {
    SpawnPool& p = Pools()["fx"];
    EXPECT_THROW(p.Spawn(TemplateRef{"templates/none"}), ContentError);
    // The failed spawn must leave no live entry behind in the pool.
    EXPECT_EQ(p.SpawnedCount(), 0);
}

}  // namespace
