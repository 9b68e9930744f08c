/*
 * Turns box colliders into world-space points and bounds, and looks up ray hits by object. Points
 * are chosen in the box's local space and then passed through its transform, so rotation and scale
 * need no separate handling. The 2D functions share PlanePoint for that step. A null collider
 * gives a zero result.
 */
#include "game/core/KvUtilityCollider.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace KvUtility {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Reversed bounds collapse to their midpoint: half width 1 with margins 1.5 and 1 gives 0.5 to 0,
// so the result is 0.25.
float Between(float lo, float hi) { return lo <= hi ? engine::Random::Range(lo, hi) : (lo + hi) * 0.5f; }

// World point of a local point of the 2D box's plane, flattened onto z = 0.
Vec3 PlanePoint(const physics::BoxCollider2D* c, const Vec2& local) {
    Vec3 p = c->transform()->TransformPoint(Vec3(local, 0));
    p.z = 0;
    return p;
}

}  // namespace

Vec3 getRandomPosFromCollider(const physics::BoxCollider* collider) {
    if (!collider) return Vec3(0);
    const Vec3 half = collider->size * 0.5f;
    const Vec3 local(Between(-half.x, half.x), Between(-half.y, half.y), Between(-half.z, half.z));
    // Scale, rotation and position of the object all apply, to the centre as well, so the point stays
    // inside the box however the object is turned.
    return collider->transform()->TransformPoint(collider->center + local);
}

Vec3 getRandomPosFromCollider(const physics::BoxCollider2D* collider, float sizeRatio) {
    if (!collider) return Vec3(0);
    // The absolute value keeps a negative collider size from reversing the bounds, which would pin
    // the point to the middle.
    const Vec2 half = glm::abs(collider->size) * 0.5f * sizeRatio;
    const float x = Between(-half.x, half.x);
    const float y = Between(-half.y, half.y);
    return PlanePoint(collider, collider->offset + Vec2(x, y));
}

Vec3 getRandomPosFromCollider(const physics::BoxCollider2D* collider, float marginLeft, float marginRight,
                              float marginTop, float marginBottom) {
    if (!collider) return Vec3(0);
    const Vec2 half = glm::abs(collider->size) * 0.5f;
    const float x = Between(-half.x + marginLeft, half.x - marginRight);
    const float y = Between(-half.y + marginBottom, half.y - marginTop);
    return PlanePoint(collider, collider->offset + Vec2(x, y));
}

Vec4 getBoundFromCollider(const physics::BoxCollider2D* collider, float sizeRatio) {
    if (!collider) return Vec4(0);
    const Vec2 half = glm::abs(collider->size) * 0.5f * sizeRatio;
    Vec2 lo(0), hi(0);
    bool first = true;
    // The box may be rotated, so any corner can hold an extreme. A 2 by 2 box turned 45 degrees
    // reaches about 1.41 from its centre, not 1.
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            const Vec3 p = PlanePoint(collider, collider->offset + Vec2(sx * half.x, sy * half.y));
            const Vec2 q(p.x, p.y);
            // The first corner seeds both limits; starting from zero would wrongly pull the origin
            // into the bounds.
            lo = first ? q : glm::min(lo, q);
            hi = first ? q : glm::max(hi, q);
            first = false;
        }
    return Vec4(lo.x, lo.y, hi.x, hi.y);
}

Vec3 getCenterPosFromCollider(const physics::BoxCollider2D* collider) {
    if (!collider) return Vec3(0);
    return PlanePoint(collider, collider->offset);
}

int FindIndexHitData(const std::vector<physics::RaycastHit>& hits, const engine::GameObject* obj) {
    // Without this test, a null object could match a collider that has no object.
    if (!obj) return -1;
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i].collider && hits[i].collider->gameObject() == obj) return static_cast<int>(i);
    return -1;
}

}  // namespace KvUtility
