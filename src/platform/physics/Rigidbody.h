#pragma once
// A simulated body. Dynamic bodies fall, take forces and collide; kinematic bodies are moved by their
// velocity, MovePosition or their transform, push dynamic bodies and ignore forces.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Math.h"

class btRigidBody;
class btCollisionShape;
class btDefaultMotionState;

namespace physics {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetection { Discrete, Continuous };

class Collider;
class PhysicsWorld;
}  // namespace physics

template <>
struct engine::EnumNames<physics::CollisionDetection> {
    static const std::vector<std::pair<std::string, physics::CollisionDetection>>* Get();
};

namespace physics {

class Rigidbody : public engine::Component {
public:
    ~Rigidbody() override;

    float mass = 1;             // kg
    float drag = 0;             // linear damping per second: v *= 1 - drag * dt each step
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;  // Continuous: swept, for fast balls

    // Metres per second, world space.
    engine::Vec3 Velocity() const;
    void SetVelocity(const engine::Vec3& v);
    // Radians per second, world space.
    engine::Vec3 AngularVelocity() const;
    void SetAngularVelocity(const engine::Vec3& w);

    // Force and Acceleration accumulate and act over the next fixed step (50 N for one 0.02 s step
    // gives 1 m/s on 1 kg); Impulse and VelocityChange change the velocity at once. Kinematic bodies
    // ignore all of them.
    void AddForce(const engine::Vec3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const engine::Vec3& t, ForceMode mode = ForceMode::Force);

    // The body's position (the transform's after each step).
    engine::Vec3 Position() const;
    engine::Quat Rotation() const;
    // Moves the body to the pose at the next fixed step; a kinematic body sweeps there and pushes
    // what is in the way, a dynamic one is placed there.
    void MovePosition(const engine::Vec3& p);
    void MoveRotation(const engine::Quat& q);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    uint64_t _serial = 0;
    // Kept here while the body is not in a world, and for kinematic bodies (which move by them).
    engine::Vec3 _velocity{0};
    engine::Vec3 _angularVelocity{0};
    // Gathered for the next step.
    engine::Vec3 _force{0};                // N
    engine::Vec3 _acceleration{0};         // m/s^2
    engine::Vec3 _torque{0};               // N m
    engine::Vec3 _angularAcceleration{0};  // rad/s^2
    engine::Vec3 _angularImpulse{0};       // N m s, waiting for the body to join a world
    std::optional<engine::Vec3> _movePosition;
    std::optional<engine::Quat> _moveRotation;
    bool _sleepRequested = false;

    btRigidBody* _body = nullptr;
    btDefaultMotionState* _motion = nullptr;
    btCollisionShape* _shape = nullptr;
    std::vector<btCollisionShape*> _childShapes;
    std::vector<Collider*> _members;  // the compound's children, in shape order
    std::vector<float> _shapeKey;     // what the shape was built from
    bool _builtKinematic = false;
    float _builtMass = 0;
    float _ccdRadius = 0;
    engine::Vec3 _writtenPosition{0};  // the pose last written to the transform
    engine::Quat _writtenRotation{1, 0, 0, 0};
    engine::Vec3 _preStepVelocity{0};
};

}  // namespace physics
