/*
 * Sizes, places and moves the target in the goal and judges hits on it. ResetMode sets up a new
 * target, and the time since play started decides whether it stands still, runs along one axis or
 * wanders between the edges of its range. _targetSequence holds the running movement and is killed
 * before another one starts. StopTarget freezes the target where it is, and GetTargetHit measures
 * a point against its current position.
 */
#include "game/freekick/FreekickTargetManager.h"

#include <algorithm>
#include <cmath>

#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/Animator.h"
#include "platform/tween/EngineTweens.h"

void FreekickTargetManager::Awake() {
    if (!_instance) _instance.Reset(this);
    if (targetObj) _targetAnimator.Reset(targetObj->GetComponent<engine::Animator>());
}

void FreekickTargetManager::OnDestroy() {
    _targetSequence.Kill();
}

float FreekickTargetManager::Radius() const {
    // The scale is taken as the diameter, so a scale of 0.8 gives a radius of 0.4. Without a
    // target the radius is 0.
    return targetObj ? targetObj->transform()->LocalScale().x * 0.5f : 0.f;
}

void FreekickTargetManager::HideTarget() {
    _targetSequence.Kill();
    if (targetObj) targetObj->SetActive(false);
}

void FreekickTargetManager::ResetMode() {
    // The old movement has to end first, or it would go on overwriting the new position.
    _targetSequence.Kill();
    if (!targetObj) return;
    targetObj->SetActive(true);

    // Before play has started the first target takes the curve's starting size; the engine clock
    // then only says how long the menus took.
    const bool started = GameData::gameStartTime != 0;
    const float elapsed = started ? engine::Time::GameTime() - GameData::gameStartTime : 0.f;
    // The size comes before the position and the bounds, because both are worked out from the
    // radius, which is read from this scale.
    targetObj->transform()->SetLocalScale(engine::Vec3(targetScaleCurve.Evaluate(elapsed)));

    targetObj->transform()->SetLocalPosition(GetRandomPos());
    SetBound();

    // A speed of zero or less also means a fixed target, since no travel time can be worked out
    // from it.
    if (!started || elapsed < kMoveFromSeconds || _targetSpeed <= 0) {
        _targetMode = TargetMode::Fix;
    } else if (elapsed >= kCircleFromSeconds) {
        _targetMode = TargetMode::MoveAllDirection;
        SetMoveAllDirAnim();
    } else {
        _targetMode =
            engine::Random::Range(0, 100) < 30 ? TargetMode::MoveVertical : TargetMode::MoveHorizontal;
        StartAxisLoop(_targetMode == TargetMode::MoveVertical ? 1 : 0);
    }
}

// Axis 0 runs along x and axis 1 along y; the other coordinates stay at the starting position.
void FreekickTargetManager::StartAxisLoop(int axis) {
    engine::GameObject* target = targetObj.Get();
    const engine::Vec3 p = target->transform()->LocalPosition();
    const float low = axis == 0 ? _bound.x : _bound.y;
    const float high = axis == 0 ? _bound.z : _bound.w;
    const bool lowFirst = engine::Random::Range(0, 100) < 50;
    const float first = lowFirst ? low : high;
    const float second = lowFirst ? high : low;
    auto along = [&](float v) {
        engine::Vec3 q = p;
        q[axis] = v;
        return q;
    };

    tween::Sequence seq = tween::Tweens().CreateSequence();
    // Three legs make a closed loop: from the start to one edge, across to the other, and back.
    // With edges at -3 and 3, a start at 1, the low edge first and speed 2, they take 2, 3 and 1
    // seconds. Ending where it began lets the loop repeat without a jump.
    seq.Append(tween::LocalMove(target, along(first), GetAnimDuration(p[axis], first, _targetSpeed))
                   .SetEase(tween::Ease::OutSine));
    seq.Append(tween::LocalMove(target, along(second), GetAnimDuration(high, low, _targetSpeed))
                   .SetEase(tween::Ease::InOutSine));
    seq.Append(tween::LocalMove(target, p, GetAnimDuration(second, p[axis], _targetSpeed))
                   .SetEase(tween::Ease::InSine));
    seq.SetLoops(-1).SetTarget(target);
    _targetSequence = seq;
}

void FreekickTargetManager::StopTarget() {
    _targetSequence.Pause();
}

int FreekickTargetManager::GetTargetHit(const engine::Vec3& p) {
    if (!targetObj) return 0;
    const engine::Vec3 c = targetObj->transform()->Position();
    // Only x and y count, so the point's depth does not matter.
    const float d = glm::length(engine::Vec2(p.x - c.x, p.y - c.y));
    const float r = Radius();
    int hit = 0;
    // The inner half of the radius scores 2 and the ring around it 1. With radius 0.6, a distance
    // of 0.2 gives 2, 0.4 gives 1, and 0.6 itself is a miss.
    if (d < r / 2)
        hit = 2;
    else if (d < r)
        hit = 1;
    if (hit && _targetAnimator) _targetAnimator->Play(hit == 2 ? "hit2" : "hit1");
    return hit;
}

engine::Vec3 FreekickTargetManager::GetRandomPos() const {
    const float r = Radius();
    // The centre keeps one radius away from posts, bar and ground, so the whole disc lies inside
    // the goal.
    return {engine::Random::Range(r - kHalfGoalWidth, kHalfGoalWidth - r),
            engine::Random::Range(r, kGoalHeight - r), 0.f};
}

void FreekickTargetManager::SetBound() {
    const float r = Radius();
    // Packed as lowest x, lowest y, highest x, highest y; StartAxisLoop and GetRandomPosOutter
    // read it in this order.
    _bound = engine::Vec4(r - kHalfGoalWidth, r, kHalfGoalWidth - r, kGoalHeight - r);
}

void FreekickTargetManager::SetMoveAllDirAnim() {
    _targetSequence.Kill();
    engine::GameObject* target = targetObj.Get();
    if (!target || _targetSpeed <= 0) return;
    const engine::Vec3 from = target->transform()->LocalPosition();
    const engine::Vec3 to = GetRandomPosOutter(allDirSeq);
    // The edges follow in turn: bottom, right, top, left, then bottom again. The counter is not
    // reset by ResetMode, so a new target carries on with the next edge.
    allDirSeq = (allDirSeq + 1) % 4;
    engine::Handle<FreekickTargetManager> self(this);
    _targetSequence = tween::LocalMove(target, to, GetAnimDuration(from, to, _targetSpeed))
                          .SetEase(tween::Ease::InOutSine)
                          .OnComplete([self] {
                              if (self) self->SetMoveAllDirAnim();
                          });
}

engine::Vec3 FreekickTargetManager::GetRandomPosOutter(int dir) const {
    const float minX = _bound.x, minY = _bound.y, maxX = _bound.z, maxY = _bound.w;
    if (dir == -1) {
        const float w = maxX - minX, h = maxY - minY;
        const float q = engine::Random::Range(0.f, 2.f * (w + h));
        // For -1 an edge is drawn in proportion to its length. With width 4 and height 2, q runs
        // up to 12: below 4 is the bottom, below 6 the right, below 10 the top, and the rest the
        // left.
        dir = q < w ? 0 : q < w + h ? 1 : q < 2 * w + h ? 2 : 3;
    }
    switch (dir) {
        case 0:
            return {engine::Random::Range(minX, maxX), minY, 0.f};
        case 1:
            return {maxX, engine::Random::Range(minY, maxY), 0.f};
        case 2:
            return {engine::Random::Range(minX, maxX), maxY, 0.f};
        default:
            return {minX, engine::Random::Range(minY, maxY), 0.f};
    }
}

float FreekickTargetManager::GetAnimDuration(float start, float end, float speed) const {
    // A speed of zero or less gives a duration of 0 instead of a division by zero.
    return speed > 0 ? std::fabs(start - end) / speed : 0.f;
}

float FreekickTargetManager::GetAnimDuration(const engine::Vec3& start, const engine::Vec3& end,
                                             float speed) const {
    return speed > 0 ? glm::length(start - end) / speed : 0.f;
}
