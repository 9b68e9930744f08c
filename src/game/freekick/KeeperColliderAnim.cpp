#include "game/freekick/KeeperColliderAnim.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void KeeperColliderAnim::Awake() {
    if (!keeperContrl) keeperContrl.Reset(gameObject()->GetComponentInParent<PlayerKeeperControl>());
}

void KeeperColliderAnim::OnTriggerEnter(physics::Collider& other) {
    if (!keeperContrl) return;
    // The tag may sit on the collider's own object or on the ball body it belongs to.
    bool isBall = other.gameObject()->CompareTag("Ball");
    if (!isBall)
        if (physics::Rigidbody* body = other.AttachedRigidbody()) isBall = body->gameObject()->CompareTag("Ball");
    if (isBall) keeperContrl->AnimationPlay(animName, distance);
}
