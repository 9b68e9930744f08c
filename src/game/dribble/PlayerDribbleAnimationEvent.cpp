/*
 * Plays the runner's kick and game-over animations and, at the moment of the kick, launches the
 * ball in play with the aim and spin held in GameData.
 */
#include "game/dribble/PlayerDribbleAnimationEvent.h"

#include "game/audio/KvUtilitySound.h"
#include "game/freekick/BallMoveManager.h"
#include "game/match/GameData.h"
#include "platform/scene/Animator.h"

PlayerDribbleAnimationEvent::PlayerDribbleAnimationEvent()
    : shootingHash(engine::Animator::StringToHash("kick-start")),
      kickEndHash(engine::Animator::StringToHash("kick-end")) {}

void PlayerDribbleAnimationEvent::Awake() {
    if (!charAnim) charAnim.Reset(GetComponent<engine::Animator>());
    // The search in the children includes inactive ones, so a hidden model's animator is found
    // too.
    if (!charAnim) charAnim.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
}

void PlayerDribbleAnimationEvent::ShootingAnim() {
    if (engine::Animator* anim = charAnim.Get()) anim->Play(shootingHash);
}

void PlayerDribbleAnimationEvent::ShootingTime() {
    KvUtility::soundPopAtOrigin("kick");
    if (engine::Animator* anim = charAnim.Get()) anim->Play(kickEndHash);
    engine::GameObject* ball = GameData::ballObj.Get();
    // With no ball in play, or one without a BallMoveManager, the sound and animation still run
    // but nothing is shot.
    if (BallMoveManager* mover = ball ? ball->GetComponent<BallMoveManager>() : nullptr)
        mover->ShootBall(GameData::endPoint, kShotSpeed, GameData::playerSpin, kRangeOffset);
}

void PlayerDribbleAnimationEvent::GameOver() {
    if (engine::Animator* anim = charAnim.Get()) anim->Play("gameOver", 0, 0);
}
