#pragma once
// The dribble ball. It rolls down the course at a forward speed that grows with the stage score;
// each tap swings it to the other side. Touching a block or a side boundary, or dropping off the
// course, ends the run with "GAMEOVER" to the match's state machine.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collision.h"

namespace physics {
class Rigidbody;
}

class BallDribbleManager : public engine::Component, public physics::CollisionListener {
  public:
    static constexpr float kFallHeight = 0.1f;         // below this the ball has left the course
    static constexpr float kSpeedStepPerFive = 0.02f;  // forward speed gained every five rows
    static constexpr float kStartSpeedPerFive = 0.1f;  // at creation, per five points of match score
    static constexpr float kGameOverDrag = 1;          // the ball rolls out after a crash
    static constexpr const char* kRunState = "dribble-idle";

    engine::Handle<physics::Rigidbody> rd;
    float basicSpeed = 1.5f;  // forward speed at stage score 0, world units per second
    float forwardSpeed = 0;
    float sideSpeed = 1;  // sideways speed after a tap
    float dir = 0;        // sideways velocity: 0 until the first tap of a run, then +-sideSpeed
    engine::Vec3 backupPosition{0};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnCollisionEnter(const physics::Collision& collision) override;

    // Back to where the ball was created, rolling straight.
    void BallReset();
    // Takes the ball out of play (it is hidden) while the shot ball is in.
    void BallStop();
    // Listener of the stage score.
    void ScoreChange(int score);
    void GameOverEvent();

    // Forward speed at a stage score: one step every five rows.
    static float SpeedAtStageScore(float basicSpeed, int stageScore);

  private:
    void Tap();
    void HitBlock(engine::GameObject* other);
    bool _subscribed = false;
};
