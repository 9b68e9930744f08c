#pragma once
// KvUtility's collider helpers: random points inside area boxes and ray-hit lookups.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace KvUtility {

// A uniform point inside the box collider, in world space (scale, centre and rotation applied);
// the origin when there is no collider.
engine::Vec3 getRandomPosFromCollider(const physics::BoxCollider* collider);
// A uniform point inside the 2D box with its size scaled by `sizeRatio` (z = 0).
engine::Vec3 getRandomPosFromCollider(const physics::BoxCollider2D* collider, float sizeRatio);
// The same inside the box shrunk by the margins, given in the box's local units; a box shrunk to
// nothing on an axis gives the middle of what is left there.
engine::Vec3 getRandomPosFromCollider(const physics::BoxCollider2D* collider, float marginLeft, float marginRight,
                                      float marginTop, float marginBottom);
// (left, bottom, right, top) in world units of the 2D box with its size scaled by `sizeRatio`.
engine::Vec4 getBoundFromCollider(const physics::BoxCollider2D* collider, float sizeRatio);
// World centre of the 2D box (z = 0).
engine::Vec3 getCenterPosFromCollider(const physics::BoxCollider2D* collider);
// Index of the hit whose collider belongs to `obj`, or -1.
int FindIndexHitData(const std::vector<physics::RaycastHit>& hits, const engine::GameObject* obj);

}  // namespace KvUtility
