#pragma once
// What a contact or a trigger overlap reports to the objects involved.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace physics {

class Collider;
class Rigidbody;

struct ContactPoint {
    engine::Vec3 point{0};
    engine::Vec3 normal{0};  // from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;              // the other collider
    engine::GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;            // the other body, or null
    engine::Vec3 relativeVelocity{0};          // the other's velocity minus ours, just before impact
    std::vector<ContactPoint> contacts;        // empty on exit
};

// Any component on an object that implements this receives the callbacks of the object's colliders
// (and, for a body, of the colliders of its compound children): once when the overlap or contact
// begins, once when it ends. Both sides of a trigger overlap hear about the other collider.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace physics
