/*
 * Forwards ray queries and gravity to whichever physics world is current at the moment of the
 * call; nothing is held here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace physics::Physics {

bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hit, float maxDistance,
             int layerMask, QueryTriggers triggers) {
    // Gathers every hit and takes the front one, so this relies on the list being sorted nearest
    // first and costs as much as RaycastAll. On a miss `hit` keeps its former contents.
    auto hits = PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const engine::Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Current().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

engine::Vec3 Gravity() { return PhysicsWorld::Current().Gravity(); }

void SetGravity(const engine::Vec3& g) { PhysicsWorld::Current().SetGravity(g); }

}  // namespace physics::Physics
