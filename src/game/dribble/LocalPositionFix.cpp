/*
 * Rewrites one local position from three callbacks, so a change to pos takes effect at the next of
 * them.
 */
#include "game/dribble/LocalPositionFix.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void LocalPositionFix::Awake() {
    if (!trans) trans.Reset(gameObject());
}

void LocalPositionFix::OnEnable() {
    _endOfFrame = StartRoutine(PinAtEndOfFrames());
}

void LocalPositionFix::OnDisable() {
    // The routine loops forever, so it is stopped here; otherwise each new enable would add
    // another one.
    if (_endOfFrame) StopRoutine(_endOfFrame);
    _endOfFrame = 0;
}

void LocalPositionFix::Update() {
    Apply();
}

void LocalPositionFix::FixedUpdate() {
    Apply();
}

void LocalPositionFix::Apply() {
    if (engine::GameObject* pinned = trans.Get()) pinned->transform()->SetLocalPosition(pos);
}

engine::Routine LocalPositionFix::PinAtEndOfFrames() {
    for (;;) {
        co_await engine::EndOfFrame{};
        Apply();
    }
}
