/*
 * Describes the physics components to the type registry by name, tying each text name to a member
 * pointer. The names are plain strings, so renaming a C++ member does not change the name it is
 * found under.
 */
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

// Pairs each enum value with its text. The table is static, so the returned pointer stays valid; a
// new enum value needs a row here to have a name.
const std::vector<std::pair<std::string, physics::CollisionDetection>>*
engine::EnumNames<physics::CollisionDetection>::Get() {
    static const std::vector<std::pair<std::string, physics::CollisionDetection>> names = {
        {"Discrete", physics::CollisionDetection::Discrete},
        {"Continuous", physics::CollisionDetection::Continuous},
    };
    return &names;
}

namespace physics {

void RegisterPhysicsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so any later call returns at once.
    done = true;
    auto& reg = engine::TypeRegistry::Instance();

    reg.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("collisionDetection", &Rigidbody::collisionDetection)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("IsSleeping", &Rigidbody::IsSleeping);

    // isTrigger and center are listed only here; the box, sphere and capsule types refer to them
    // through Base<Collider>.
    reg.Register<Collider>("Collider").Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    reg.Register<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
    reg.Register<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);
    reg.Register<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // Registered without a base, so it offers just these two fields and no isTrigger or center.
    reg.Register<BoxCollider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::size)
        .Field("offset", &BoxCollider2D::offset);
}

}  // namespace physics
