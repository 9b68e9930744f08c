/*
 * Ties the kick animation to the ball's launch. ShootingAnim sets the trigger; ShootingTime later
 * takes the end point, speed and spin from GameData and hands them to the ball's BallMoveManager,
 * so those values must be in place before the contact event.
 */
#include "game/freekick/PlayerAnimationEvent.h"

#include "game/audio/KvUtilitySound.h"
#include "game/freekick/BallMoveManager.h"
#include "game/match/GameData.h"
#include "platform/scene/Animator.h"

PlayerAnimationEvent::PlayerAnimationEvent() : shootingHash(engine::Animator::StringToHash("Shooting")) {}

void PlayerAnimationEvent::Awake() {
    if (!charAnim) charAnim.Reset(GetComponent<engine::Animator>());
    if (!charAnim) charAnim.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
    engine::GameObject* animObj = charAnim ? charAnim->gameObject() : nullptr;
    if (animObj && animObj != gameObject()) {
        // A relay already on the animator's object is reused, so the contact event is not passed
        // up twice.
        auto* relay = animObj->GetComponent<PlayerAnimationEventRelay>();
        if (!relay) relay = animObj->AddComponent<PlayerAnimationEventRelay>();
        relay->target.Reset(this);
    }
}

void PlayerAnimationEvent::ShootingAnim() {
    if (charAnim) charAnim->SetTrigger(shootingHash);
}

void PlayerAnimationEvent::ShootingTime() {
    KvUtility::soundPopAtOrigin("kick");
    // Without a ball or its mover only the launch is skipped; the sound has already been started.
    engine::GameObject* ball = GameData::ballObj.Get();
    BallMoveManager* mover = ball ? ball->GetComponent<BallMoveManager>() : nullptr;
    if (mover)
        mover->ShootBall(GameData::endPoint, GameData::playerSpeed, GameData::playerSpin, kRangeOffset);
}

void PlayerAnimationEventRelay::ShootingTime() {
    if (target) target->ShootingTime();
}
