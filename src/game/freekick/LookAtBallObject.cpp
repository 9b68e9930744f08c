/*
 * Aiming in LateUpdate uses the ball's position after that frame's Update calls, so the look
 * direction does not lag.
 */
#include "game/freekick/LookAtBallObject.h"

#include "game/match/GameData.h"

void LookAtBallObject::Awake() {
    if (!tf) tf.Reset(gameObject());
}

void LookAtBallObject::LateUpdate() {
    engine::GameObject* ball = GameData::ballObj.Get();
    if (!ball || !tf) return;
    tf->transform()->LookAt(ball->transform()->Position());
}
