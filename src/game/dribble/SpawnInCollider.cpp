/*
 * Compares the game time with the next spawn time on each update and, once that has passed, places
 * one batch of pooled objects at random points of the area. Both curves are read at the time since
 * the start delay ended, and Spawn itself sets the time of the following batch.
 */
#include "game/dribble/SpawnInCollider.h"

#include <algorithm>
#include <cmath>

#include "game/core/KvUtilityCollider.h"
#include "game/core/KvUtilityScene.h"
#include "game/core/PoolUtility.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

void SpawnInCollider::OnEnable() {
    startTime = engine::Time::GameTime();
    nextSpawnTime = startTime + startDelay;
}

void SpawnInCollider::Update() {
    const float now = engine::Time::GameTime();
    if (now > nextSpawnTime) Spawn(now);
}

void SpawnInCollider::Spawn(float now) {
    const float t = now - startTime - startDelay;
    const float jitter = engine::Random::Range(-spawnIntervalRandomRange, spawnIntervalRandomRange);
    // Set before the early return below, so a skipped batch still moves the schedule on. An
    // interval of 0.2 with a jitter of -0.5 is clamped to 0, which makes the next batch due on the
    // following frame.
    nextSpawnTime = now + std::clamp(spawnInterval.Evaluate(t) + jitter, 0.f, kLongestInterval);

    const int n = static_cast<int>(std::floor(spawnCount.Evaluate(t)));
    // A negative curve value skips the batch; 0 goes on, because the random extra can still raise
    // it.
    if (n < 0 || spawnPrefab.empty()) return;
    const int extra = engine::Random::Range(-spawnCountRandomRange, spawnCountRandomRange);
    const int count = std::clamp(n + extra, 0, kMostPerSpawn);
    for (int i = 0; i < count; ++i) {
        const auto& templ =
            spawnPrefab[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPrefab.size())))];
        engine::GameObject* obj =
            PoolUtility::Spawn(poolName, templ, KvUtility::getRandomPosFromCollider(areaCollider.Get()),
                               engine::Quat(1, 0, 0, 0));
        if (!obj || !rotateToOutter) continue;
        const float angle = TransformExtension::AngleToTarget2D(transform(), obj->transform());
        obj->transform()->SetRotation(engine::EulerToQuat(engine::Vec3(0, 0, angle)));
    }
}
