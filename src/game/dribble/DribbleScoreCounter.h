#pragma once
// A trigger line across a tile. A row line (type 0) scores the row the ball has just passed; the
// shoot line (type 1) ends the run and starts the final shot. Lines count only while the match's
// state machine is running the dribble ("dribble-idle") and only for the ball (tag "Player").
#include "platform/engine/Component.h"
#include "platform/physics/Collision.h"

class DribbleScoreCounter : public engine::Component, public physics::CollisionListener {
  public:
    static constexpr int kRowLine = 0;
    static constexpr int kShootLine = 1;
    static constexpr const char* kRunState = "dribble-idle";

    int type = kRowLine;

    void OnTriggerEnter(physics::Collider& other) override;
};
