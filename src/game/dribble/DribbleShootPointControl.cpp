/*
 * Keeps one live controller that shows, places and hides the runner and swaps the shot ball for
 * the dribble ball. ActiveCharacter puts him at the ball in play and hands the model's offset to
 * his LocalPositionFix; ReadyForFreekick builds on it and starts the kick animation. GameData
 * carries the ball and the runner to other code, and a delayed hide is tracked by its routine id
 * so that a new placement can cancel it.
 */
#include "game/dribble/DribbleShootPointControl.h"

#include "game/dribble/BallDribbleManager.h"
#include "game/dribble/LocalPositionFix.h"
#include "game/dribble/PlayerDribbleAnimationEvent.h"
#include "game/freekick/DribbleShootPoints.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

void DribbleShootPointControl::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    // The swipe input reads the points through the instance alive when it asks.
    kick::DribbleShootPoints::SetSource([] {
        DribbleShootPointControl* control = Instance();
        return control ? control->BackShootPoints() : std::vector<engine::Vec3>{};
    });
}

void DribbleShootPointControl::Start() {
    // A duplicate rejected in Awake must not replace the shared runner or hide him.
    if (_instance.Get() != this) return;
    GameData::playerObj.Reset(charObj.Get());
    // A match graph that started with the scene may already have placed him behind the ball.
    if (!_placed) SetCharacterShown(false);
}

void DribbleShootPointControl::OnDestroy() {
    // When a duplicate is destroyed, the surviving instance and its point source stay as they are.
    if (_instance.Get() != this) return;
    _instance.Reset();
    kick::DribbleShootPoints::ClearSource();
}

std::vector<engine::Vec3> DribbleShootPointControl::BackShootPoints() const {
    std::vector<engine::Vec3> out;
    for (const auto& p : backShootPoint)
        if (p) out.push_back(p->transform()->Position());
    return out;
}

void DribbleShootPointControl::SetCharacterShown(bool shown) {
    if (engine::GameObject* runner = charObj.Get()) runner->SetActive(shown);
}

void DribbleShootPointControl::ActiveCharacter(engine::Vec3 offset, engine::Vec3 startOffset) {
    // Ends a waiting HideAfter, which would otherwise hide the runner again after he has been
    // placed.
    StopAllRoutines();
    _pendingHide = 0;
    _placed = true;
    engine::GameObject* runner = charObj.Get();
    if (!runner) return;
    runner->SetActive(true);
    engine::GameObject* ball = GameData::ballObj.Get();
    if (!ball) ball = ballObj.Get();
    if (ball) runner->transform()->SetPosition(ball->transform()->Position());
    // The offset is added to the ball's position set just above, so the two steps cannot be
    // swapped.
    runner->transform()->Translate(startOffset, engine::Space::Self);
    if (auto* pin = runner->GetComponentInChildren<LocalPositionFix>(true)) pin->pos = offset;
}

void DribbleShootPointControl::DeativeCharacter(float delay) {
    if (_pendingHide) StopRoutine(_pendingHide);
    _pendingHide = 0;
    if (delay <= 0) {
        SetCharacterShown(false);
        return;
    }
    _pendingHide = StartRoutine(HideAfter(delay));
}

engine::Routine DribbleShootPointControl::HideAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The routine is about to end, so its id is dropped and a later DeativeCharacter does not try
    // to stop it.
    _pendingHide = 0;
    SetCharacterShown(false);
}

void DribbleShootPointControl::ReadyForFreekick() {
    // The runner is made active before his animation is started.
    ActiveCharacter(kKickOffset, charLocalOffset);
    if (engine::GameObject* runner = charObj.Get())
        if (auto* anim = runner->GetComponentInChildren<PlayerDribbleAnimationEvent>(true))
            anim->ShootingAnim();
}

void DribbleShootPointControl::ResetBallAndChar() {
    engine::GameObject* inPlay = GameData::ballObj.Get();
    engine::GameObject* dribbleBall = ballObj.Get();
    if (inPlay != dribbleBall) {
        // The shot ball of the last finish (never the rolling ball itself, even when the scene left
        // ballObj unset).
        if (inPlay && !inPlay->GetComponent<BallDribbleManager>()) engine::Engine::Current().Destroy(inPlay);
        GameData::ballObj.Reset(dribbleBall);
    }
    // The dribble ball may have been switched off for the shot, so it is activated even when it
    // was already the ball in play.
    if (dribbleBall) dribbleBall->SetActive(true);
    SetCharacterShown(false);
}
