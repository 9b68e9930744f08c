// The timed spawners of the dribble scenes: how many objects, when (on the game clock) and where.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/dribble/DribbleRunnerTypes.h"
#include "game/dribble/SpawnInCollider.h"
#include "game/dribble/SpawnInterval.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/pool/PoolManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Runs two spawners on a stepped clock and compares the number of live pool objects with a
// timeline. The templates come from a temporary content folder, and one box collider serves as the
// spawn area for both. A spawner is created inactive, filled in and then activated, because
// activation starts its schedule. Most tests first run the clock to 1, since an interval spawner
// enabled at time zero spawns nothing.
class RunnerSpawnTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterDribbleRunnerTypes();
        // A fixed seed makes the random picks and positions the same on each run.
        engine::Random::InitState(5);
        shipped = engine::Resources::ContentDir();
        content.Write("templates/fan.json", R"({"name": "fan"})");
        content.Write("templates/flag.json", R"({"name": "flag"})");
        engine::Resources::SetContentDir(content.Path());
        engine::Resources::ClearCache();
        area = GameObject::Create("area")->AddComponent<physics::BoxCollider>();
        // With its size, the area spans x -6 to -4, y 1.5 to 2.5 and z 8 to 12, the bounds checked
        // for spawned objects.
        area->transform()->SetPosition(Vec3(-5, 2, 10));
        area->size = Vec3(2, 1, 4);
        area->isTrigger = true;
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetContentDir(shipped);
        engine::Resources::ClearCache();
    }
    int Spawned(const std::string& poolName) const {
        // The pool may not exist before the first spawn; that counts as zero.
        pool::SpawnPool* p = pool::PoolManager::Pools().Find(poolName);
        return p ? p->SpawnedCount() : 0;
    }
    // Runs frames of 0.1 game seconds until the game clock reads `t` (from the first frame).
    void RunTo(float t) {
        while (engine::Time::GameTime() < t - 0.05f) Frames(1, 0.1f);
    }
    static std::vector<engine::TemplateRef> Templates() { return {{"templates/fan"}, {"templates/flag"}}; }

    SpawnInterval* Interval() {
        GameObject* obj = GameObject::Create("crowd");
        // Inactive while the fields are set, so the schedule cannot start with default values.
        obj->SetActive(false);
        auto* s = obj->AddComponent<SpawnInterval>();
        s->numOfItem = 3;
        s->startDelay = 1;
        s->intervalOfSpawn = 0.5f;
        s->repeatCount = 2;
        s->repeatInterval = 2;
        s->spawnArea.Reset(area);
        s->spawnEntity = Templates();
        s->spawnPoolName = "crowd";
        return s;
    }

    physics::BoxCollider* area = nullptr;
    testsupport::TempDir content;
    std::string shipped;
};

TEST_F(RunnerSpawnTest, IntervalSpawnsRoundsOnTheGameClock) {
    RunTo(1);
    SpawnInterval* s = Interval();
    s->gameObject()->SetActive(true);  // at game time 1
    // One frame, then 1 s; three objects half a second apart; 2 s more; three again.
    const struct {
        float at;
        int spawned;
    } timeline[] = {{1.9f, 0}, {2.2f, 1}, {2.7f, 2}, {3.2f, 3}, {4.9f, 3}, {5.7f, 4}, {6.7f, 6}, {12, 6}};
    for (const auto& step : timeline) {
        RunTo(step.at);
        EXPECT_EQ(Spawned("crowd"), step.spawned) << "at " << step.at;
    }
    for (GameObject* obj : pool::PoolManager::Pools().Find("crowd")->SpawnedInstances()) {
        const Vec3 p = obj->transform()->Position();
        EXPECT_TRUE(p.x >= -6 && p.x <= -4 && p.y >= 1.5f && p.y <= 2.5f && p.z >= 8 && p.z <= 12);
        EXPECT_TRUE(obj->Name().starts_with("fan") || obj->Name().starts_with("flag")) << obj->Name();
    }
}

TEST_F(RunnerSpawnTest, IntervalFollowsTheScaledClockAndStopsWhenDisabled) {
    RunTo(1);
    engine->time().timeScale = 0.5f;  // 0.05 game seconds a frame
    SpawnInterval* s = Interval();
    s->gameObject()->SetActive(true);
    // The second object would be due at about 1.55 game seconds, so exactly one is out.
    Frames(25, 0.1f);  // 1.25 game seconds: the first object
    EXPECT_EQ(Spawned("crowd"), 1);
    s->gameObject()->SetActive(false);
    // Ten game seconds, enough for both rounds to finish if disabling did not stop them.
    Frames(200, 0.1f);
    EXPECT_EQ(Spawned("crowd"), 1);
    // Enabled again, the rounds start over.
    s->gameObject()->SetActive(true);
    Frames(25, 0.1f);
    // The old object stays in the pool. Starting over means the full delay again, so the same 25
    // frames add just one.
    EXPECT_EQ(Spawned("crowd"), 2);
}

TEST_F(RunnerSpawnTest, IntervalSpawnsNothingWhenEnabledAsTheApplicationStarts) {
    SpawnInterval* s = Interval();
    s->gameObject()->SetActive(true);  // realtime 0
    // Both rounds would be long over by now, so zero means the schedule never began.
    RunTo(10);
    EXPECT_EQ(Spawned("crowd"), 0);
}

TEST_F(RunnerSpawnTest, CollidersSpawnAtThePaceAndInTheNumbersOfTheirCurves) {
    RunTo(1);
    GameObject* obj = GameObject::Create("confetti");
    obj->SetActive(false);
    auto* s = obj->AddComponent<SpawnInCollider>();
    s->areaCollider.Reset(area);
    s->poolName = "confetti";
    s->spawnPrefab = Templates();
    s->startDelay = 0.5f;
    s->spawnInterval = engine::AnimationCurve::Linear(0, 1, 10, 1);
    // The curve is read from the end of the delay and the fraction is dropped: 1.2 gives 1, about
    // 2.5 one second later gives 2, and past the last key 3.2 gives 3. The totals are therefore 1,
    // 3, 6 and 9, one second apart.
    s->spawnCount = engine::AnimationCurve::Linear(0, 1.2f, 1.5f, 3.2f);
    obj->SetActive(true);  // at game time 1
    // Checked before any frame, so activation itself must set both times.
    EXPECT_FLOAT_EQ(s->nextSpawnTime, s->startTime + 0.5f);
    const struct {
        float at;
        int spawned;
    } timeline[] = {{1.4f, 0}, {1.7f, 1}, {2.5f, 1}, {2.7f, 3}, {3.7f, 6}, {4.7f, 9}};
    for (const auto& step : timeline) {
        RunTo(step.at);
        EXPECT_EQ(Spawned("confetti"), step.spawned) << "at " << step.at;
    }
}

TEST_F(RunnerSpawnTest, ColliderCountsBelowZeroSpawnNothingAndObjectsCanFaceOutward) {
    RunTo(1);
    GameObject* obj = GameObject::Create("sparks");
    obj->SetActive(false);
    auto* s = obj->AddComponent<SpawnInCollider>();
    s->areaCollider.Reset(area);
    s->poolName = "sparks";
    s->spawnPrefab = {{"templates/fan"}};
    s->spawnInterval = engine::AnimationCurve::Linear(0, 0.5f, 1, 0.5f);
    s->spawnCount = engine::AnimationCurve::Linear(0, -1, 1, -1);
    obj->SetActive(true);
    RunTo(3);
    EXPECT_EQ(Spawned("sparks"), 0);
    // Rounds that spawn nothing must still move the next time on, or the spawner would be stuck
    // when the count rises later.
    EXPECT_GT(s->nextSpawnTime, 2.5f) << "the pace keeps going";

    // Spawner at the origin, area to the left of it: turned a quarter about z.
    s->spawnCount = engine::AnimationCurve::Linear(0, 1, 1, 1);
    s->rotateToOutter = true;
    // Level with the spawner, so outward is straight along -x, and turning the up axis there takes
    // 90 degrees about z. The tiny size keeps random positions from tilting that by more than a
    // fraction of a degree.
    area->transform()->SetPosition(Vec3(-5, 0, 0));
    area->size = Vec3(0.01f);
    RunTo(4);
    // Without this the loop could pass on an empty pool. All objects in it were spawned after the
    // turn was switched on, because the count was negative before.
    ASSERT_GT(Spawned("sparks"), 0);
    for (GameObject* o : pool::PoolManager::Pools().Find("sparks")->SpawnedInstances())
        EXPECT_NEAR(engine::QuatToEuler(o->transform()->Rotation()).z, 90.f, 0.5f);
}

}  // namespace
