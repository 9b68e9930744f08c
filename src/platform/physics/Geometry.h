#pragma once
// Exact ray, closest-point and bounds queries on collider shapes in world space.
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Bounds.h"

namespace physics::detail {

// Distance along the unit direction `dir` to where the ray enters the shape, at most maxDistance.
// False when it misses or starts inside.
bool RayShape(const WorldShape& s, const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance,
              float& distance, engine::Vec3& normal);
engine::Vec3 ClosestPointOnShape(const WorldShape& s, const engine::Vec3& p);
engine::Bounds ShapeBounds(const WorldShape& s);
// The capsule's cap centres.
void CapsuleEnds(const WorldShape& s, engine::Vec3& a, engine::Vec3& b);

}  // namespace physics::detail
