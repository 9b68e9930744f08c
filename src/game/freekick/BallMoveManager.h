#pragma once
// Flies the kicked ball. At the kick it computes one launch velocity and one constant sideways
// force (BallFlightMath.h); the physics then flies the ball while this component adds the bending
// force every step, watches for the ball crossing into the goal (also between two steps of a fast
// ball) and reports "GOALIN", "NOGOAL" or "FENCE" to the match's state machine. It also tells the
// keeper how long the flight lasts and how far its path passes from him.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collision.h"

namespace physics {
class Rigidbody;
}

class BallMoveManager : public engine::Component, public physics::CollisionListener {
  public:
    static constexpr float kSkipDistance = 0.22f;  // a step this long may jump over the goal trigger
    static constexpr int kIgnoredContactSteps = 5;

    engine::Handle<physics::Rigidbody> rb;
    float spin = 0;
    float curvePow = 0;
    bool isCurve = false;
    bool isTracking = false;
    float count = 0;
    float totalFlightTime = 0;
    float timeToMax = 0;
    float maxYPos = 0;
    bool isGoain = false;
    engine::Vec3 prePosition{0};
    engine::Vec2 indexA{0}, indexB{0}, indexC{0};  // keeper, ball, target on the ground (x, z)
    float lenA = 0, lenB = 0, lenC = 0, lenH = 0;
    float indexF1 = 0;

    // Launches the ball at `target` (speed in km/h, spin in degrees).
    void ShootBall(const engine::Vec3& target, float speed, float spin, float rangeOffset);
    // The launch velocity; also sets curvePow, maxYPos, timeToMax, totalFlightTime and turns the
    // ball to its launch direction.
    engine::Vec3 FindBallVelocity(const engine::Vec3& startPosition, const engine::Vec3& finalPosition,
                                  float speed, float rangeOffset);

    void FixedUpdate() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnCollisionEnter(const physics::Collision& collision) override;

  private:
    void Goal(const engine::Vec3& where);

    // The ball's right-hand direction at launch. The bending force keeps to it even if a touch at
    // the kick sets the ball tumbling, which would otherwise swing the force round with it.
    engine::Vec3 _curveDir{1, 0, 0};
};
