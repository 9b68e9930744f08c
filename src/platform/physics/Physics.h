#pragma once
// Queries and settings of the current engine's physics world.
#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/scene/Ray.h"

namespace physics {

class Collider;

struct RaycastHit {
    engine::Vec3 point{0};
    engine::Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
};

enum class QueryTriggers { Collide, Ignore };  // Collide: rays hit triggers too

namespace Physics {

inline constexpr int kAllLayers = ~0;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// First hit along the ray within maxDistance (metres) on the layers of layerMask (one bit per
// layer). Colliders that hold the origin are not hit.
bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, int layerMask = kAllLayers,
             QueryTriggers triggers = QueryTriggers::Collide);
bool Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kAllLayers,
             QueryTriggers triggers = QueryTriggers::Collide);
// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const engine::Ray& ray, float maxDistance = kInfinity,
                                   int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
// m/s^2, (0, -9.81, 0) by default.
engine::Vec3 Gravity();
void SetGravity(const engine::Vec3& g);

}  // namespace Physics

// Registers Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider and BoxCollider2D with
// the type registry. Idempotent.
void RegisterPhysicsTypes();

}  // namespace physics
