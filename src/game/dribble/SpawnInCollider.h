#pragma once
// Spawns scene dressing inside a box at a pace and in numbers the designer draws as curves over the
// time since the spawner was enabled (crowds that thicken, confetti that thins out), each spawn
// jittered by a random range.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"
#include "platform/scene/AnimationCurve.h"

namespace physics {
class BoxCollider;
}

class SpawnInCollider : public engine::Component {
  public:
    static constexpr float kLongestInterval = 10;  // seconds
    static constexpr int kMostPerSpawn = 1000;

    engine::Handle<physics::BoxCollider> areaCollider;
    std::string poolName;
    std::vector<engine::TemplateRef> spawnPrefab;
    engine::AnimationCurve spawnInterval;  // seconds between spawns over elapsed time
    float spawnIntervalRandomRange = 0;
    float startDelay = 0;               // seconds
    engine::AnimationCurve spawnCount;  // objects per spawn over elapsed time
    int spawnCountRandomRange = 0;
    bool rotateToOutter = false;  // turn each object to face away from the spawner
    float startTime = 0;
    float nextSpawnTime = 0;

    void OnEnable() override;
    void Update() override;

    // One spawn at game time `now`: schedules the next and places this one's objects.
    void Spawn(float now);
};
