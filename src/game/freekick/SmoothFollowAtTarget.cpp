/*
 * Moves a follower towards a target by one of two exclusive routes: FixedUpdate eases it when
 * isSmooth is set, LateUpdate copies the position when it is not.
 */
#include "game/freekick/SmoothFollowAtTarget.h"

#include <algorithm>

#include "platform/engine/Time.h"

void SmoothFollowAtTarget::Awake() {
    if (!myTF) myTF.Reset(gameObject());
}

engine::Transform* SmoothFollowAtTarget::Follower() const {
    return myTF ? myTF->transform() : transform();
}

void SmoothFollowAtTarget::SetPosition(const engine::Vec3& p) {
    Follower()->SetPosition(p);
}

void SmoothFollowAtTarget::FixedUpdate() {
    if (!isFollow || !isSmooth || !target) return;
    engine::Vec3 goal = target->transform()->Position();
    if (fixX) goal.x = 0;
    if (fixY) goal.y = 0;
    if (fixZ) goal.z = 0;
    engine::Transform* me = Follower();
    const engine::Vec3 p = me->Position();
    // Speed 3 at a 0.02 s step closes 6% of the gap; the clamp stops a long step from
    // overshooting.
    me->SetPosition(p + (goal - p) * std::clamp(moveSpeed * engine::Time::DeltaTime(), 0.f, 1.f));
}

void SmoothFollowAtTarget::LateUpdate() {
    if (!isFollow || isSmooth || !target) return;
    Follower()->SetPosition(target->transform()->Position());
}
