/*
 * Moves the camera rig in fixed steps through three states. ActiveBallTrail stores the direction
 * from ball to rig and starts the trail; the trail turns itself into a glide once the ball is at
 * the goal, and DeactiveBallTrail ends either. Each trail step leaves its displacement in
 * _intertiaSpeed, which the glide goes on from. Shakes run separately, as a tween on their own
 * anchor.
 */
#include "game/freekick/CameraControl.h"

#include <algorithm>

#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/EngineTweens.h"

namespace CameraShake {

tween::Tween Start(engine::GameObject* anchor, float strength, tween::Tween& running) {
    // Comes before the anchor check, so a missing anchor still finishes the old shake.
    running.Kill(true);
    if (!anchor) return {};
    tween::ShakeOptions options;
    options.vibrato = 10;
    options.randomness = 90;
    options.snapping = false;
    options.fadeOut = true;
    running = tween::ShakePosition(anchor, 1, strength, options);
    return running;
}

}  // namespace CameraShake

void CameraControl::Awake() {
    // A second camera control destroys its own object and returns without registering; the check
    // in OnDestroy then keeps the first one registered.
    if (Instance() && Instance() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    if (!myTrans) myTrans.Reset(gameObject());
    if (!animator) animator.Reset(GetComponent<engine::Animator>());
}

void CameraControl::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

engine::Transform* CameraControl::Rig() const {
    return myTrans ? myTrans->transform() : transform();
}

void CameraControl::PlayAnim(const std::string& animName) {
    if (animator) animator->Play(animName);
}

void CameraControl::ActiveBallTrail() {
    _isTrailBall = TrailBallState::Trail;
    if (engine::GameObject* ball = GameData::ballObj.Get()) {
        // The direction is taken once, so the camera keeps its side of the ball however the ball
        // turns. A rig practically on the ball gets a zero vector, as normalizing would divide by
        // zero, and then trails straight above it.
        const engine::Vec3 back = Rig()->Position() - ball->transform()->Position();
        _ballTrailVector = glm::dot(back, back) > 1e-12f ? glm::normalize(back) : engine::Vec3(0);
    }
}

void CameraControl::DeactiveBallTrail() {
    _isTrailBall = TrailBallState::DontTrail;
}

void CameraControl::ShakeCamera(float strength) {
    CameraShake::Start(camShakeAnchor.Get(), strength, _shake);
}

void CameraControl::FixedUpdate() {
    if (_isTrailBall == TrailBallState::DontTrail) return;
    engine::GameObject* ball = GameData::ballObj.Get();
    // Without a ball the glide stops as well, not only the trail.
    if (!ball) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform* rig = Rig();

    if (_isTrailBall == TrailBallState::Trail) {
        const engine::Vec3 b = ball->transform()->Position();
        static const engine::Vec3 kGoalMarks[] = {{0, 0, 53}, {-3, 0, 53}, {3, 0, 53}};
        bool atGoal = b.z > kGlideFromZ;
        for (const auto& mark : kGoalMarks) atGoal = atGoal || glm::distance(b, mark) < kNearGoal;

        const engine::Vec3 from = rig->Position();
        const engine::Vec3 goal = b + _ballTrailVector * kTrailDistance + engine::Vec3(0, kTrailHeight, 0);
        // At a step of 0.02 s this closes 4% of the gap; the clamp keeps a long step from
        // overshooting the goal point.
        rig->SetPosition(from + (goal - from) * std::clamp(kTrailRate * dt, 0.f, 1.f));
        // A distance per step, not per second, which is why the glide adds it without dt.
        _intertiaSpeed = rig->Position() - from;
        if (atGoal) _isTrailBall = TrailBallState::InertiaMove;
        return;
    }

    rig->SetPosition(rig->Position() + _intertiaSpeed);
    // At 0.02 s a step the glide loses a tenth each time: 0.1, then 0.09, then 0.081. The clamp
    // keeps a long step from reversing it.
    _intertiaSpeed -= _intertiaSpeed * std::clamp(kGlideDecay * dt, 0.f, 1.f);
}
