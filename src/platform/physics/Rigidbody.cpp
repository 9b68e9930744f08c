/*
 * Keeps a body's motion state usable with or without a simulation object. While a Bullet body
 * built as dynamic exists, velocities and sleep state are read from it and written to it;
 * otherwise the component's own fields answer. Continuous forces, torques and move targets are
 * just stored here for the world's next step, whereas impulses and velocity changes go through the
 * velocity setters. Joining and leaving the world follows OnEnable and OnDisable.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

using detail::FromBt;
using detail::ToBt;
using engine::Vec3;

Rigidbody::~Rigidbody() {
    if (_world) _world->Remove(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(this); }

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(this);
}

Vec3 Rigidbody::Velocity() const {
    // The test goes by how the Bullet body was built, not by isKinematic, which is a public field
    // and can change while the old body still stands.
    if (_body && !_builtKinematic) return FromBt(_body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    // Stored even when a Bullet body takes the value, so the field holds the last velocity set if
    // that body goes away.
    _velocity = v;
    if (_body && !_builtKinematic) {
        _body->setLinearVelocity(ToBt(v));
        _body->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    if (_body && !_builtKinematic) return FromBt(_body->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    _angularVelocity = w;
    if (_body && !_builtKinematic) {
        _body->setAngularVelocity(ToBt(w));
        _body->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _force += f; break;
        case ForceMode::Acceleration: _acceleration += f; break;
        // An impulse of 10 N s on 2 kg adds 5 m/s; a mass of zero or less adds nothing instead of
        // dividing by it.
        case ForceMode::Impulse: SetVelocity(Velocity() + (mass > 0 ? f / mass : Vec3(0))); break;
        case ForceMode::VelocityChange: SetVelocity(Velocity() + f); break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _torque += t; break;
        case ForceMode::Acceleration: _angularAcceleration += t; break;
        case ForceMode::Impulse:
            // The world-space inverse inertia comes from the Bullet body, so without a dynamic one
            // the impulse has to be gathered unconverted.
            if (_body && !_builtKinematic)
                SetAngularVelocity(AngularVelocity() + FromBt(_body->getInvInertiaTensorWorld() * ToBt(t)));
            else
                _angularImpulse += t;
            break;
        case ForceMode::VelocityChange: SetAngularVelocity(AngularVelocity() + t); break;
    }
    WakeUp();
}

Vec3 Rigidbody::Position() const {
    const Vec3 p = transform()->Position();
    // A transform moved by hand since the last step is where the body will be.
    if (_body && p == _writtenPosition) return FromBt(_body->getWorldTransform().getOrigin());
    return p;
}

engine::Quat Rigidbody::Rotation() const {
    const engine::Quat q = transform()->Rotation();
    if (_body && q == _writtenRotation) return FromBt(_body->getWorldTransform().getRotation());
    return q;
}

void Rigidbody::MovePosition(const Vec3& p) {
    _movePosition = p;
    WakeUp();
}

void Rigidbody::MoveRotation(const engine::Quat& q) {
    _moveRotation = q;
    WakeUp();
}

void Rigidbody::Sleep() {
    _sleepRequested = true;
    if (_body && !_builtKinematic) {
        _body->setLinearVelocity(btVector3(0, 0, 0));
        _body->setAngularVelocity(btVector3(0, 0, 0));
        // Forced, because Bullet's plain setActivationState is ignored on a body whose
        // deactivation is disabled.
        _body->forceActivationState(ISLAND_SLEEPING);
    }
    _velocity = _angularVelocity = Vec3(0);
}

void Rigidbody::WakeUp() {
    _sleepRequested = false;
    if (_body && !_builtKinematic) {
        _body->forceActivationState(ACTIVE_TAG);
        // Restarts Bullet's idle timer; otherwise time already spent at rest would count towards
        // putting the body back to sleep.
        _body->setDeactivationTime(0);
    }
}

bool Rigidbody::IsSleeping() const {
    if (_body && !_builtKinematic) return _body->getActivationState() == ISLAND_SLEEPING;
    return _sleepRequested;
}

}  // namespace physics
