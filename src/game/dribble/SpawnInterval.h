#pragma once
// Spawns batches of scene dressing at random points of a box: after a start delay, `repeatCount`
// rounds of `numOfItem` objects, one every `intervalOfSpawn` seconds, with `repeatInterval` between
// rounds. Enabling starts the rounds over; disabling stops them.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"

namespace physics {
class BoxCollider;
}

class SpawnInterval : public engine::Component {
  public:
    // Objects enabled while the application starts up (the scene being built) spawn nothing.
    static constexpr float kStartupQuiet = 0.5f;

    int numOfItem = 1;
    float startDelay = 0;       // seconds
    float intervalOfSpawn = 0;  // seconds after each object
    int repeatCount = 1;
    float repeatInterval = 0;  // seconds between rounds
    engine::Handle<physics::BoxCollider> spawnArea;
    std::vector<engine::TemplateRef> spawnEntity;
    std::string spawnPoolName;

    void OnEnable() override;
    void OnDisable() override;

    // One object: a random template at a random point of the area, unturned; null without templates.
    engine::GameObject* SpawnOne();

  private:
    engine::Routine Rounds();
    engine::RoutineId _rounds = 0;
};
