/*
 * Drives the ball by rewriting its velocity on physics steps from two numbers: a sideways one
 * flipped by taps and a forward one set from the score. Taps are read in Update and reach the body
 * at the next FixedUpdate. Trigger and collision contacts both lead to HitBlock, which may mark
 * the obstacle and then raises the game-over event; a fall sends that event straight from Update.
 * Stage scores arrive through a subscription held between OnEnable and OnDisable.
 */
#include "game/dribble/BallDribbleManager.h"

#include "game/audio/KvUtilitySound.h"
#include "game/dribble/BlockMatChange.h"
#include "game/dribble/DribbleFieldRenderer.h"
#include "game/match/BridgeTargets.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr const char* kBlockTag = "Block";

// The event is silently dropped when there is no match state machine.
void SendToMatch(const char* event) {
    if (fsm::StateGraphRunner* machine = bridge::SubMachine()) machine->SendEvent(event);
}

}  // namespace

float BallDribbleManager::SpeedAtStageScore(float basic, int stageScore) {
    // The integer division makes the steps: scores 0 to 4 keep the basic speed, while 12 gives 12
    // / 5 = 2 steps, so 1.5 becomes 1.54.
    return basic + static_cast<float>(stageScore / 5) * kSpeedStepPerFive;
}

void BallDribbleManager::Awake() {
    if (!rd) rd.Reset(GetComponent<physics::Rigidbody>());
    backupPosition = transform()->Position();
    GameData::ballObj.Reset(gameObject());
    if (physics::Rigidbody* body = rd.Get()) {
        body->drag = 0;
        body->angularDrag = 0;
    }
    // At a match score of 23 this gives 1.5 + 4 * 0.1 = 1.9. A later ScoreChange replaces the
    // value and does not add to it.
    forwardSpeed = basicSpeed + static_cast<float>(GameData::CurrentScore() / 5) * kStartSpeedPerFive;
}

void BallDribbleManager::OnEnable() {
    GameData::OnStageScoreChange.OnAction(this, &BallDribbleManager::ScoreChange);
    _subscribed = true;
}

void BallDribbleManager::OnDisable() {
    if (!_subscribed) return;
    GameData::OnStageScoreChange.OffAction(this, &BallDribbleManager::ScoreChange);
    _subscribed = false;
}

void BallDribbleManager::Update() {
    Tap();
    if (GameData::gameProgress != KvGameProgress::Play) return;
    const float y = rd ? rd->Position().y : transform()->Position().y;
    // Sent again on each frame that finds the ball this low while the progress is still Play.
    if (y < kFallHeight) SendToMatch("GAMEOVER");
}

void BallDribbleManager::Tap() {
    const engine::Input& in = engine::Engine::Current().input();
    const bool touchBegan = in.TouchCount() > 0 && in.GetTouch(0).phase == engine::TouchPhase::Began;
    if (!touchBegan && !in.GetMouseButtonDown(0)) return;
    // Every tap is heard, also on the ready and result screens; only a tap on the course steers.
    KvUtility::soundPopAtOrigin("pass");
    if (GameData::gameProgress != KvGameProgress::Play) return;
    const engine::Vec2 at = touchBegan ? in.GetTouch(0).position : in.MousePosition();
    if (in.IsPointerOverUI(at)) return;
    // The first tap of a run sets dir to sideSpeed and negates it at once, so with sideSpeed 1 the
    // ball first goes to -1 and the next tap gives +1.
    if (dir == 0) dir = sideSpeed;
    dir = -dir;
}

void BallDribbleManager::FixedUpdate() {
    // Once the result is reached the velocity is no longer rewritten, so the drag set by
    // GameOverEvent can slow the ball down.
    if (GameData::gameProgress == KvGameProgress::Result) return;
    if (physics::Rigidbody* body = rd.Get()) body->SetVelocity(engine::Vec3(dir, 0, forwardSpeed));
}

void BallDribbleManager::OnTriggerEnter(physics::Collider& other) {
    HitBlock(other.gameObject());
}

void BallDribbleManager::OnCollisionEnter(const physics::Collision& collision) {
    HitBlock(collision.gameObject);
}

void BallDribbleManager::HitBlock(engine::GameObject* other) {
    if (!other || !other->CompareTag(kBlockTag)) return;
    // Marks belong to the run itself: a crash while the match is already winding down only ends it.
    fsm::StateGraphRunner* machine = bridge::SubMachine();
    if (machine && machine->ActiveStateName() == kRunState) {
        if (auto* looks = other->GetComponent<BlockMatChange>()) {
            looks->StartMatAnim();
        } else if (DribbleFieldRenderer* field = DribbleFieldRenderer::Instance()) {
            // Only the side boundaries carry no looks of their own.
            field->EnableLineOutMark(transform()->Position().x >= 0 ? 1 : 0);
        }
    }
    GameOverEvent();
}

// Undoes the drag of a game over as well as the motion; forwardSpeed is left as it was.
void BallDribbleManager::BallReset() {
    transform()->SetPosition(backupPosition);
    if (physics::Rigidbody* body = rd.Get()) {
        body->drag = 0;
        body->angularDrag = 0;
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    dir = 0;
}

void BallDribbleManager::BallStop() {
    gameObject()->SetActive(false);
}

void BallDribbleManager::ScoreChange(int score) {
    forwardSpeed = SpeedAtStageScore(basicSpeed, score);
}

void BallDribbleManager::GameOverEvent() {
    SendToMatch("GAMEOVER");
    if (physics::Rigidbody* body = rd.Get()) {
        body->drag = kGameOverDrag;
        body->angularDrag = kGameOverDrag;
    }
}
