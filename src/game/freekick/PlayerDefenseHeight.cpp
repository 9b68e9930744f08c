/*
 * Adds the animator's scaled height to both colliders' z offsets: height 0.5, scale 2 and offset
 * 0.1 give 1.1. Without a capsule the body box stays put too.
 */
#include "game/freekick/PlayerDefenseHeight.h"

void PlayerDefenseHeight::Awake() {
    if (!animator) animator.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
}

void PlayerDefenseHeight::LateUpdate() {
    if (!capsuleCollider || !animator) return;
    const float h = animator->GetFloat(heightHash) * heightScale;
    capsuleCollider->center = engine::Vec3(centerOffset.x, centerOffset.y, h + centerOffset.z);
    if (bodyCollider)
        bodyCollider->center = engine::Vec3(bodyCenterOffset.x, bodyCenterOffset.y, h + bodyCenterOffset.z);
}
