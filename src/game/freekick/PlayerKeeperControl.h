#pragma once
// The goalkeeper. He is scripted, never simulated: when the ball is kicked he plans a dive from the
// kick (KeeperDivePlan.h) and plays it, moving his body along the planned path with an arc for high
// balls; his colliders (tag "Keeper") then stop the ball or not. Trigger zones around him
// (KeeperColliderAnim) start the dive early when the ball reaches them while he is still stepping
// towards the goal centre. In a versus match his hands also reach for the ball.
//
// Movement states (`animType`): -1 frozen (closing scene), 0 standing at `startPosition`, 1 waiting
// for `hitTime`, 2 dive start (turning to face the field), 3 dive (moving to `endPosition`),
// 4 approach (stepping towards the goal centre before a long dive).
#include <string>

#include "game/freekick/KeeperDivePlan.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene/Animator.h"

class PlayerKeeperControl : public engine::Component {
  public:
    static constexpr int kFrozen = -1, kStand = 0, kWait = 1, kDiveStart = 2, kDive = 3, kApproach = 4;
    static constexpr float kTurnTime = 0.24f;    // dive start and approach
    static constexpr float kDiveTime = 0.4f;
    static constexpr float kTurnRate = 4.2f;     // share of the turn made per second
    static constexpr float kNearDive = 20;       // squared distance under which he dives without an approach
    static constexpr float kReachAngle = 85;     // hands reach only for a ball in front of him

    engine::Handle<engine::GameObject> tf;  // his body; his own object when unset
    engine::Handle<engine::Animator> charAnim;
    std::string animName;
    engine::Handle<engine::GameObject> ik_R, ik_L;  // right and left hand
    float ik_R_Weight = 0, ik_L_Weight = 0;
    // Measures the direction to the target: a child of the keeper with no turn of its own.
    engine::Handle<engine::GameObject> dirTf;
    int animType = kStand;
    float moveTime = 0;
    float addHeight = 0;
    float hitTime = 0;
    int keeperLevel = 1;
    float speed = 10;      // share of the gap to the planned point closed per second
    float basicIK = 0.437f;
    float handSpeed = 5;
    float moveDis = 0;
    bool _isTouched = false;
    engine::Vec3 startPosition{0}, centerPosition{0}, endPosition{0};
    int sideAniType = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Stages a kick: idle at `p`, looking straight at the ball.
    void SetPosition(const engine::Vec3& p);
    // The ball's launch: predicted flight time and his distance from the ball's straight path.
    void ShootInfo(float time, float move);
    // Straight into the approach.
    void ShootInfo();
    // A trigger zone met the ball: during the approach the dive starts at once.
    void AnimationPlay(const std::string& name, float dis);
    void ActiveKeeper();
    void DeactiveKeeper();
    // 0 "idle", 1 "moveRight", 2 "moveLeft"; only a change cross-fades.
    void PlaySideAnim(int type);
    static float CalcAngle180(float angle) { return KeeperDive::CalcAngle180(angle); }
    // The dribble finish: the keeper stands in the dribble goal, facing back up the course.
    void SetKeeperDirbblePosition();

    // The plan of the last kick (for the trigger zones' owner and for tools).
    const KeeperDivePlan& LastPlan() const { return _plan; }

  private:
    engine::Transform* Body() const;
    void Play(const std::string& state);
    void TurnToField(float dt);
    void DiveAfterTurn();
    void Follow(const engine::Vec3& planned, float dt);
    void ReachForBall(float dt);
    void SetHandWeights(float right, float left);

    KeeperDivePlan _plan;
    bool _fooled = false;
};
