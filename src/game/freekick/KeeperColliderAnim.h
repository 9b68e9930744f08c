#pragma once
// A trigger zone around the keeper: when the ball enters it while he is still stepping towards the
// goal centre, he starts this zone's dive at once.
#include <string>

#include "game/freekick/PlayerKeeperControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collision.h"

class KeeperColliderAnim : public engine::Component, public physics::CollisionListener {
  public:
    engine::Handle<PlayerKeeperControl> keeperContrl;  // the nearest one above this zone when unset
    std::string animName;
    float distance = 0;

    void Awake() override;
    void OnTriggerEnter(physics::Collider& other) override;
};
