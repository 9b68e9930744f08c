#pragma once
// The ring target in the goal mouth. It shrinks as the match goes on and, from 20 seconds of play,
// slides sideways or up and down; from 40 seconds it circles the edges of the goal. A goal through
// its inner circle or its outer ring earns the target points.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace engine {
class Animator;
}

enum class TargetMode { Fix = 0, MoveHorizontal = 1, MoveVertical = 2, MoveAllDirection = 3 };

class FreekickTargetManager : public engine::Component {
  public:
    // The goal mouth is 7.2 wide (centred on x = 0) and 2.4 high in the target's parent frame.
    static constexpr float kHalfGoalWidth = 3.6f;
    static constexpr float kGoalHeight = 2.4f;
    static constexpr float kMoveFromSeconds = 20;
    static constexpr float kCircleFromSeconds = 40;

    static FreekickTargetManager* Instance() { return _instance.Get(); }

    engine::Handle<engine::GameObject> targetObj;  // local x across the goal, y up from the ground
    engine::AnimationCurve targetScaleCurve;       // seconds of play -> uniform scale
    int allDirSeq = 0;                             // next edge of a circling run: bottom, right, top, left

    void Awake() override;
    void OnDestroy() override;

    void HideTarget();
    // Before each kick: size for the time played, a fresh place, and the movement for that time.
    void ResetMode();
    // Pauses the running movement (the ball is in).
    void StopTarget();
    // 2 inside the inner circle, 1 inside the outer ring, 0 a miss; plays the target's hit animation.
    int GetTargetHit(const engine::Vec3& p);
    engine::Vec3 GetRandomPos() const;
    void SetBound();
    void SetMoveAllDirAnim();
    // A point on one edge of the bound: 0 bottom, 1 right, 2 top, 3 (or anything else) left, and -1
    // an edge chosen by its share of the perimeter.
    engine::Vec3 GetRandomPosOutter(int dir) const;
    float GetAnimDuration(float start, float end, float speed) const;
    float GetAnimDuration(const engine::Vec3& start, const engine::Vec3& end, float speed) const;

    TargetMode Mode() const { return _targetMode; }
    // (min x, min y, max x, max y) of where the target's centre may go.
    const engine::Vec4& Bound() const { return _bound; }
    float TargetSpeed() const { return _targetSpeed; }
    void SetTargetSpeed(float speed) { _targetSpeed = speed; }
    bool IsMoving() const { return _targetSequence.IsPlaying(); }

  private:
    friend void RegisterKickTypes();
    float Radius() const;
    // One endless back-and-forth along x (axis 0) or y (axis 1), starting and ending at the target's place.
    void StartAxisLoop(int axis);

    float _targetSpeed = 1;
    tween::Tween _targetSequence;
    engine::Handle<engine::Animator> _targetAnimator;
    TargetMode _targetMode = TargetMode::Fix;
    engine::Vec4 _bound{0};

    static inline engine::Handle<FreekickTargetManager> _instance;
};
