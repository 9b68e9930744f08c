#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/CollisionConfig.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/PairDispatcher.h"
#include "platform/physics/Rigidbody.h"

namespace physics {

using detail::FromBt;
using detail::ToBt;
using detail::WorldShape;
using engine::Quat;
using engine::Vec3;

namespace {

// Contact points this far apart still count as touching, so a body resting on the ground does not
// flicker between enter and exit; trigger overlaps need real overlap.
constexpr float kContactSlop = 0.01f;
// Below this speed (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepSpeed = 0.1f;
constexpr float kMinDimension = 1e-4f;
constexpr float kMinMass = 1e-6f;

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a = static_cast<const PhysicsWorld::Owner*>(o0->getUserPointer());
        auto* b = static_cast<const PhysicsWorld::Owner*>(o1->getUserPointer());
        if (!a || !b) return true;
        return PhysicsWorld::ShouldPair(*a, *b);
    }
};

btCollisionShape* MakeShape(const WorldShape& s) {
    switch (s.kind) {
        case detail::ShapeKind::Box: return new btBoxShape(ToBt(glm::max(s.halfExtents, Vec3(kMinDimension))));
        case detail::ShapeKind::Sphere: return new btSphereShape(std::max(s.radius, kMinDimension));
        case detail::ShapeKind::Capsule: {
            const float r = std::max(s.radius, kMinDimension), h = 2 * s.halfSegment;
            if (s.axis == 0) return new btCapsuleShapeX(r, h);
            if (s.axis == 2) return new btCapsuleShapeZ(r, h);
            return new btCapsuleShape(r, h);
        }
    }
    return new btEmptyShape();
}

// The smallest half dimension: how far a shape may move in one step before it could tunnel.
float ThinnestHalf(const WorldShape& s) {
    if (s.kind == detail::ShapeKind::Box) return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    return s.radius;
}

bool SameDimensions(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.halfSegment == b.halfSegment && a.axis == b.axis;
}

void AppendKey(std::vector<float>& key, uint64_t serial, const WorldShape& s) {
    key.insert(key.end(), {static_cast<float>(serial), static_cast<float>(s.kind), s.center.x, s.center.y,
                           s.center.z, s.rotation.w, s.rotation.x, s.rotation.y, s.rotation.z, s.halfExtents.x,
                           s.halfExtents.y, s.halfExtents.z, s.radius, s.halfSegment, static_cast<float>(s.axis)});
}

// The collider's shape in the frame of `body` (its position and rotation, without its scale), from
// local transforms only, so that it stays bit-identical while the body moves.
WorldShape ShapeInBody(const Collider* c, const Rigidbody* body) {
    engine::Mat4 m(1);
    Quat q(1, 0, 0, 0);
    const engine::Transform* bt = body->transform();
    for (const engine::Transform* t = c->transform(); t && t != bt; t = t->Parent()) {
        const engine::Mat4 local = glm::translate(engine::Mat4(1), t->LocalPosition()) *
                                   glm::mat4_cast(t->LocalRotation()) * glm::scale(engine::Mat4(1), t->LocalScale());
        m = local * m;
        q = t->LocalRotation() * q;
    }
    m = glm::scale(engine::Mat4(1), bt->LossyScale()) * m;
    return c->ShapeIn(m, q, c->transform()->LossyScale());
}

}  // namespace

PhysicsWorld::PhysicsWorld(engine::Engine& engine) : _engine(engine) {
    _config = std::make_unique<detail::CollisionConfig>();
    _dispatcher = std::make_unique<detail::PairDispatcher>(_config.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // A moving box is kept with room ahead of it, in the direction it last moved, of a quarter of its size:
    // the keeper's and the wall's colliders and the ball then leave their room every few steps
    // instead of every step, and only then are they put back and searched for new pairs.
    broadphase->setVelocityPrediction(0.5f);
    _broadphase = std::move(broadphase);
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<detail::DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get());
    // Gravity, drag and forces are applied to the velocities before each step (see ApplyForces).
    _world->setGravity(btVector3(0, 0, 0));
    // Static colliders keep their boxes until they are moved by hand (SyncCollider updates them).
    _world->setForceUpdateAllAabbs(false);
    _filter = std::make_unique<PairFilter>();
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _hook = engine.AddHook(engine::Phase::FixedStep, [this] { Step(_engine.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    _engine.RemoveHook(_hook);
    for (auto* b : std::vector<Rigidbody*>(_bodies)) Remove(b);
    for (auto* c : std::vector<Collider*>(_colliders)) Remove(c);
    _world.reset();
}

PhysicsWorld& PhysicsWorld::Current() { return engine::Engine::Current().Service<PhysicsWorld>(); }

// ------------------------------------------------------------------ membership

void PhysicsWorld::Add(Collider* c) {
    if (c->_world == this) return;
    ++_members;
    if (c->_world) c->_world->Remove(c);
    c->_world = this;
    c->_serial = _nextSerial++;
    _colliders.push_back(c);
}

void PhysicsWorld::WakeTouching(const Collider* c) {
    for (const Touch& t : _touching) {
        if (t.a != c && t.b != c) continue;
        const Collider* other = t.a == c ? t.b : t.a;
        if (!t.lifeA->alive || !t.lifeB->alive || other->_world != this) continue;
        if (Rigidbody* b = BodyOf(other)) b->WakeUp();
    }
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->_world != this) return;
    ++_members;
    // Whatever rested on it falls.
    WakeTouching(c);
    DestroyColliderObjects(c);
    std::erase(_colliders, c);
    for (auto* b : _bodies)
        if (std::find(b->_members.begin(), b->_members.end(), c) != b->_members.end()) {
            std::erase(b->_members, c);
            b->_shapeKey.clear();  // rebuilt without it at the next sync
        }
    std::erase_if(_touching, [c](const Touch& t) { return t.a == c || t.b == c; });
    c->_world = nullptr;
    c->_builtBody = nullptr;
}

void PhysicsWorld::Add(Rigidbody* b) {
    if (b->_world == this) return;
    ++_members;
    if (b->_world) b->_world->Remove(b);
    b->_world = this;
    b->_serial = _nextSerial++;
    _bodies.push_back(b);
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (b->_world != this) return;
    ++_members;
    DestroyBodyObjects(b);
    std::erase(_bodies, b);
    b->_world = nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider* c) const {
    for (const engine::Transform* t = c->transform(); t; t = t->Parent())
        for (auto* b : _bodies)
            if (b->gameObject() == t->gameObject()) return b;
    return nullptr;
}

bool PhysicsWorld::ShouldPair(const Owner& a, const Owner& b) {
    Rigidbody* bodyA = a.body ? a.body : a.attachedBody;
    Rigidbody* bodyB = b.body ? b.body : b.attachedBody;
    if (bodyA && bodyA == bodyB) return false;
    if (a.trigger || b.trigger) return bodyA || bodyB;
    const bool dynA = a.body && !a.body->_builtKinematic, dynB = b.body && !b.body->_builtKinematic;
    return dynA || dynB;
}

void PhysicsWorld::AddObject(btCollisionObject* o, const Owner& owner, bool rigid) {
    ++_objects;
    auto slot = std::make_unique<Owner>(owner);
    o->setUserPointer(slot.get());
    _owners[o] = std::move(slot);
    const int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
    if (rigid)
        _world->addRigidBody(static_cast<btRigidBody*>(o), group, mask);
    else
        _world->addCollisionObject(o, group, mask);
}

void PhysicsWorld::RemoveObject(btCollisionObject* o, bool rigid) {
    ++_objects;
    _dispatcher->Forget();
    if (rigid)
        _world->removeRigidBody(static_cast<btRigidBody*>(o));
    else
        _world->removeCollisionObject(o);
    _owners.erase(o);
}

void PhysicsWorld::DestroyColliderObjects(Collider* c) {
    if (!c->_object) return;
    RemoveObject(c->_object, false);
    delete c->_object;
    delete c->_shape;
    c->_object = nullptr;
    c->_shape = nullptr;
}

void PhysicsWorld::DestroyBodyObjects(Rigidbody* b) {
    if (!b->_body) return;
    if (!b->_builtKinematic) {
        b->_velocity = FromBt(b->_body->getLinearVelocity());
        b->_angularVelocity = FromBt(b->_body->getAngularVelocity());
    }
    RemoveObject(b->_body, true);
    delete b->_body;
    delete b->_motion;
    for (auto* s : b->_childShapes) delete s;
    if (b->_childShapes.empty() || b->_shape != b->_childShapes.front()) delete b->_shape;
    b->_body = nullptr;
    b->_motion = nullptr;
    b->_shape = nullptr;
    b->_childShapes.clear();
    b->_members.clear();
    b->_shapeKey.clear();
}

// ------------------------------------------------------------------ sync
bool PhysicsWorld::UpToDate(const Collider* c, const Rigidbody* body) {
    return c->_object && body == c->_builtBody && c->isTrigger == c->_builtTrigger &&
           c->transform()->WorldVersion() == c->_syncedVersion && c->SameInputs(c->_syncedInputs);
}

void PhysicsWorld::Sync() {
    if (_ownersStructure != engine::StructureVersion() || _ownersMembers != _members ||
        _colliderBodies.size() != _colliders.size() || _bodyColliders.size() != _bodies.size()) {
        _colliderBodies.resize(_colliders.size());
        for (size_t i = 0; i < _colliders.size(); ++i) _colliderBodies[i] = BodyOf(_colliders[i]);
        // Each body's colliders in join order, so that a step only looks at its own to pick the
        // solid ones instead of going through every collider of the world for every body.
        _bodyColliders.resize(_bodies.size());
        for (size_t k = 0; k < _bodies.size(); ++k) {
            _bodyColliders[k].clear();
            for (size_t i = 0; i < _colliders.size(); ++i)
                if (_colliderBodies[i] == _bodies[k]) _bodyColliders[k].push_back(_colliders[i]);
        }
        _ownersStructure = engine::StructureVersion();
        _ownersMembers = _members;
    }
    // Nothing below adds or removes members or changes the hierarchy.
    const std::vector<Rigidbody*>& owner = _colliderBodies;
    for (size_t k = 0; k < _bodies.size(); ++k) {
        std::vector<Collider*>& members = _scratchMembers;
        members.clear();
        for (Collider* c : _bodyColliders[k])
            if (!c->isTrigger) members.push_back(c);
        SyncBody(_bodies[k], members);
    }
    for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(_colliders[i], owner[i]);
}

void PhysicsWorld::SyncBody(Rigidbody* b, const std::vector<Collider*>& members) {
    std::vector<WorldShape>& shapes = _scratchShapes;
    std::vector<float>& key = _scratchKey;
    shapes.clear();
    key.clear();
    for (auto* c : members) {
        shapes.push_back(ShapeInBody(c, b));
        AppendKey(key, c->_serial, shapes.back());
    }
    if (!b->_body || key != b->_shapeKey || b->isKinematic != b->_builtKinematic)
        BuildBody(b, members, key, shapes);

    btRigidBody* body = b->_body;
    if (!b->_builtKinematic && b->mass != b->_builtMass) {
        const float m = std::max(b->mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (!shapes.empty()) b->_shape->calculateLocalInertia(m, inertia);
        else inertia = btVector3(m, m, m) / 6;
        body->setMassProps(m, inertia);
        body->updateInertiaTensor();
        b->_builtMass = b->mass;
    }
    if (b->collisionDetection == CollisionDetection::Continuous && !b->_builtKinematic && b->_ccdRadius > 0) {
        body->setCcdMotionThreshold(b->_ccdRadius * 0.5f);
        body->setCcdSweptSphereRadius(b->_ccdRadius * 0.9f);
    } else {
        body->setCcdMotionThreshold(0);
    }

    // A transform moved by hand places the body there (a teleport: no sweep, no push).
    const engine::Transform* t = b->transform();
    const Vec3 p = t->Position();
    const Quat q = t->Rotation();
    if (p != b->_writtenPosition || q != b->_writtenRotation) {
        const btTransform x = ToBt(p, q);
        body->setWorldTransform(x);
        body->setInterpolationWorldTransform(x);
        if (b->_motion) b->_motion->setWorldTransform(x);
        _world->updateSingleAabb(body);
        b->_writtenPosition = p;
        b->_writtenRotation = q;
        if (!b->_builtKinematic) b->WakeUp();
    }
    if (!b->_builtKinematic && (b->_movePosition || b->_moveRotation)) {
        btTransform x = body->getWorldTransform();
        if (b->_movePosition) x.setOrigin(ToBt(*b->_movePosition));
        if (b->_moveRotation) x.setRotation(ToBt(glm::normalize(*b->_moveRotation)));
        body->setWorldTransform(x);
        body->setInterpolationWorldTransform(x);
        _world->updateSingleAabb(body);
        b->_movePosition.reset();
        b->_moveRotation.reset();
    }
}

void PhysicsWorld::BuildBody(Rigidbody* b, const std::vector<Collider*>& members, std::vector<float> key,
                             const std::vector<WorldShape>& shapes) {
    const bool wasDynamic = b->_body && !b->_builtKinematic;
    DestroyBodyObjects(b);
    if (wasDynamic && b->isKinematic) {
        // A body made kinematic is being taken over (held, carried, reset): it must not drift on with
        // the speed it had.
        b->_velocity = b->_angularVelocity = Vec3(0);
    }
    const engine::Transform* t = b->transform();
    const Vec3 p = t->Position();
    const Quat q = t->Rotation();
    const btTransform start = ToBt(p, q);

    b->_ccdRadius = 0;
    for (const auto& s : shapes) {
        b->_childShapes.push_back(MakeShape(s));
        const float thin = ThinnestHalf(s);
        b->_ccdRadius = b->_ccdRadius == 0 ? thin : std::min(b->_ccdRadius, thin);
    }
    const bool single = shapes.size() == 1 && shapes[0].center == Vec3(0) && shapes[0].rotation == Quat(1, 0, 0, 0);
    if (shapes.empty()) {
        b->_shape = new btEmptyShape();
    } else if (single) {
        b->_shape = b->_childShapes.front();
    } else {
        auto* compound = new btCompoundShape(true, static_cast<int>(shapes.size()));
        for (size_t i = 0; i < shapes.size(); ++i)
            compound->addChildShape(ToBt(shapes[i].center, shapes[i].rotation), b->_childShapes[i]);
        b->_shape = compound;
    }

    const bool kinematic = b->isKinematic;
    const float m = kinematic ? 0.f : std::max(b->mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (shapes.empty()) inertia = btVector3(m, m, m) / 6;
        else b->_shape->calculateLocalInertia(m, inertia);
    }
    if (kinematic) b->_motion = new btDefaultMotionState(start);
    btRigidBody::btRigidBodyConstructionInfo info(m, b->_motion, b->_shape, inertia);
    info.m_startWorldTransform = start;
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    auto* body = new btRigidBody(info);
    body->setWorldTransform(start);
    body->setInterpolationWorldTransform(start);
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (shapes.empty()) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b->_body = body;
    b->_members = members;
    b->_shapeKey = std::move(key);
    b->_builtKinematic = kinematic;
    b->_builtMass = b->mass;
    b->_writtenPosition = p;
    b->_writtenRotation = q;
    AddObject(body, Owner{nullptr, b, nullptr, false}, true);
    body->setGravity(btVector3(0, 0, 0));
    if (!kinematic) {
        body->setLinearVelocity(ToBt(b->_velocity));
        body->setAngularVelocity(ToBt(b->_angularVelocity));
        if (b->_angularImpulse != Vec3(0)) {
            body->setAngularVelocity(body->getAngularVelocity() +
                                     body->getInvInertiaTensorWorld() * ToBt(b->_angularImpulse));
            b->_angularImpulse = Vec3(0);
        }
        if (b->_sleepRequested) body->forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::SyncCollider(Collider* c, Rigidbody* body) {
    if (body && !c->isTrigger) {
        if (c->_object) DestroyColliderObjects(c);  // part of the body's compound
        c->_builtBody = body;
        return;
    }
    // Most colliders stand still: one that has neither moved nor changed since it was last brought
    // up to date has nothing to do. The version is read clean (Shape cleans the transform), so any
    // change since bumps it. This check runs for every collider in every step: the work for one
    // that did change is kept out of it, in UpdateCollider.
    if (UpToDate(c, body)) return;
    UpdateCollider(c, body);
}

void PhysicsWorld::UpdateCollider(Collider* c, Rigidbody* body) {
    const WorldShape s = c->Shape();
    Collider::ShapeInputs in;
    if (c->GetShapeInputs(in)) {
        c->_syncedVersion = c->transform()->WorldVersion();
        c->_syncedInputs = in;
    }
    if (!c->_object || !SameDimensions(s, c->_builtShape) || c->isTrigger != c->_builtTrigger ||
        body != c->_builtBody) {
        DestroyColliderObjects(c);
        c->_shape = MakeShape(s);
        c->_object = new btCollisionObject();
        c->_object->setCollisionShape(c->_shape);
        c->_object->setWorldTransform(ToBt(s.center, s.rotation));
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // Resting, like a sleeping body: never stepped, only tested against bodies that move.
        c->_object->setActivationState(ISLAND_SLEEPING);
        if (body) {
            // A trigger riding on a body: it moves with the body's transform.
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
            c->_object->setActivationState(DISABLE_DEACTIVATION);
        }
        if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c->_object->setCollisionFlags(flags);
        c->_builtShape = s;
        c->_builtTrigger = c->isTrigger;
        c->_builtBody = body;
        AddObject(c->_object, Owner{c, nullptr, body, c->isTrigger}, false);
        return;
    }
    if (s.center != c->_builtShape.center || s.rotation != c->_builtShape.rotation) {
        c->_object->setWorldTransform(ToBt(s.center, s.rotation));
        _world->updateSingleAabb(c->_object);
        c->_builtShape = s;
        if (!body) {
            WakeTouching(c);
            _movedStatics.push_back(c);
        }
    }
}

void PhysicsWorld::KeepMovedStaticsMoving() {
    // The broadphase sets a box aside among the resting ones once it has gone two pair searches
    // without an update, and each step runs two (the simulation's and the reports'). A collider that
    // animation moves every step would be set aside and taken back every step, each time searched
    // against both sets. Telling the broadphase its box again (unchanged, so nothing is searched)
    // between the two passes keeps it among the moving ones.
    for (Collider* c : _movedStatics) {
        if (!c->_object || !c->_object->getBroadphaseHandle()) continue;
        btBroadphaseProxy* proxy = c->_object->getBroadphaseHandle();
        _broadphase->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, _dispatcher.get());
    }
    _movedStatics.clear();
}

void PhysicsWorld::SyncAttachedTriggers() {
    // Whether a collider rides on a body only changes with its object (made again when its body
    // changes) or with the members, and bringing one up to date changes nobody else's.
    if (_attachedObjects != _objects || _attachedMembers != _members) {
        _attachedTriggers.clear();
        for (auto* c : _colliders)
            if (c->_object && c->_builtBody) _attachedTriggers.push_back(c);
        _attachedObjects = _objects;
        _attachedMembers = _members;
    }
    for (auto* c : _attachedTriggers) SyncCollider(c, c->_builtBody);
}

// ------------------------------------------------------------------ step

void PhysicsWorld::ApplyForces(Rigidbody* b, float dt) {
    btRigidBody* body = b->_body;
    const float m = std::max(b->mass, kMinMass);
    if (body->isActive()) {
        const Vec3 a = (b->useGravity ? _gravity : Vec3(0)) + b->_force / m + b->_acceleration;
        const Vec3 v = (FromBt(body->getLinearVelocity()) + a * dt) * std::max(0.f, 1 - b->drag * dt);
        const Vec3 alpha = FromBt(body->getInvInertiaTensorWorld() * ToBt(b->_torque)) + b->_angularAcceleration;
        const Vec3 w =
            (FromBt(body->getAngularVelocity()) + alpha * dt) * std::max(0.f, 1 - b->angularDrag * dt);
        body->setLinearVelocity(ToBt(v));
        body->setAngularVelocity(ToBt(w));
    }
    b->_force = b->_acceleration = b->_torque = b->_angularAcceleration = Vec3(0);
    b->_preStepVelocity = FromBt(body->getLinearVelocity());
}

void PhysicsWorld::PlaceKinematic(Rigidbody* b, float dt) {
    btTransform x = b->_body->getWorldTransform();
    if (b->_movePosition)
        x.setOrigin(ToBt(*b->_movePosition));
    else if (b->_velocity != Vec3(0))
        x.setOrigin(x.getOrigin() + ToBt(b->_velocity * dt));
    if (b->_moveRotation) {
        x.setRotation(ToBt(glm::normalize(*b->_moveRotation)));
    } else if (b->_angularVelocity != Vec3(0)) {
        const float angle = glm::length(b->_angularVelocity) * dt;
        const Quat turn = glm::angleAxis(angle, glm::normalize(b->_angularVelocity));
        x.setRotation(ToBt(glm::normalize(turn * FromBt(x.getRotation()))));
    }
    b->_movePosition.reset();
    b->_moveRotation.reset();
    b->_motion->setWorldTransform(x);
}

void PhysicsWorld::WriteBack(Rigidbody* b) {
    const btTransform& x = b->_body->getWorldTransform();
    const Vec3 p = FromBt(x.getOrigin());
    const Quat q = FromBt(x.getRotation());
    engine::Transform* t = b->transform();
    if (p != b->_writtenPosition) t->SetPosition(p);
    if (q != b->_writtenRotation) t->SetRotation(q);
    // What the transform reads back (through its parents) is what counts as "not moved by hand".
    b->_writtenPosition = t->Position();
    b->_writtenRotation = t->Rotation();
    if (b->_builtKinematic) b->_preStepVelocity = FromBt(b->_body->getLinearVelocity());
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    _movedStatics.clear();  // what a query's sync moved has gone through its pair searches since
    Sync();
    for (auto* b : _bodies) {
        if (b->_builtKinematic)
            PlaceKinematic(b, dt);
        else
            ApplyForces(b, dt);
    }
    _world->stepSimulation(dt, 0, dt);
    _dispatcher->EndSimulationPass();
    _scratchBodies.assign(_bodies.begin(), _bodies.end());
    for (auto* b : _scratchBodies) WriteBack(b);
    SyncAttachedTriggers();
    KeepMovedStaticsMoving();
    // Contacts and trigger overlaps for the positions just computed (the step's own pass saw the
    // positions before it).
    _dispatcher->BeginReportPass();
    _world->performDiscreteCollisionDetection();
    _dispatcher->EndReportPass();
    Report();
}

// ------------------------------------------------------------------ events

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
    auto* owner = static_cast<const Owner*>(o->getUserPointer());
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    if (!owner->body || owner->body->_members.empty()) return nullptr;
    const auto& members = owner->body->_members;
    if (members.size() == 1 || childIndex < 0 || static_cast<size_t>(childIndex) >= members.size())
        return members.front();
    return members[static_cast<size_t>(childIndex)];
}

void PhysicsWorld::Report() {
    std::vector<TouchPoint>& points = _touchPoints;
    points.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger || c1->isTrigger;
            if (pt.getDistance() > (trigger ? 0.f : kContactSlop)) continue;
            const bool flip = c1->_serial < c0->_serial;
            TouchPoint& p = points.emplace_back();
            p.order = points.size();
            p.a = flip ? c1 : c0;
            p.b = flip ? c0 : c1;
            p.key = {p.a->_serial, p.b->_serial};
            p.trigger = trigger;
            if (!trigger) {
                // Bullet's normal points from body 1 towards body 0.
                const Vec3 n = FromBt(pt.m_normalWorldOnB);
                const Vec3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                p.contact = ContactPoint{point, flip ? -n : n, p.a, p.b};
            }
        }
    }
    // A pair's contacts stay in manifold order. Sorted in place: a stable sort would take a buffer
    // from the heap every step.
    const auto before = [](const TouchPoint& x, const TouchPoint& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    };
    if (!std::is_sorted(points.begin(), points.end(), before)) std::sort(points.begin(), points.end(), before);

    // Most steps the same pairs go on touching: nothing begins or ends, and each entry only takes
    // on what its pair is now (a collider switched between trigger and solid while touching ends as
    // what it is now), as the merge below would leave it.
    if (SamePairs(points)) {
        size_t k = 0;
        for (size_t i = 0; i < points.size(); ++k) {
            _touching[k].trigger = points[i].trigger;
            const PairKey key = points[i].key;
            while (i < points.size() && points[i].key == key) ++i;
        }
        return;
    }

    // Merge the pairs touching now with those touching before, both in key order. A pair that goes
    // on touching keeps its entry; its contacts are only ever read on the step it begins.
    _exits.clear();
    _enters.clear();
    _nextTouching.clear();
    size_t old = 0;
    for (size_t i = 0; i < points.size();) {
        const PairKey key = points[i].key;
        size_t end = i + 1;
        while (end < points.size() && points[end].key == key) ++end;
        while (old < _touching.size() && _touching[old].key < key) _exits.push_back(std::move(_touching[old++]));
        if (old < _touching.size() && _touching[old].key == key) {
            // A collider switched between trigger and solid while touching ends as what it is now.
            _nextTouching.push_back(std::move(_touching[old++]));
            _nextTouching.back().trigger = points[i].trigger;
        } else {
            Touch& t = _enters.emplace_back();
            t.key = key;
            t.a = points[i].a;
            t.b = points[i].b;
            t.lifeA = t.a->Life();
            t.lifeB = t.b->Life();
            t.trigger = points[i].trigger;
            if (!t.trigger)
                for (size_t k = i; k < end; ++k) t.contacts.push_back(points[k].contact);
            _nextTouching.push_back(t);
            _nextTouching.back().contacts.clear();
        }
        i = end;
    }
    while (old < _touching.size()) _exits.push_back(std::move(_touching[old++]));
    _touching.swap(_nextTouching);
    // Callbacks may remove colliders (and so entries of _touching): they are told from the copies.
    if (_exits.empty() && _enters.empty()) return;
    const std::vector<Touch> exits = std::move(_exits), enters = std::move(_enters);
    for (auto& t : exits) Deliver(t, false);
    for (auto& t : enters) Deliver(t, true);
}

bool PhysicsWorld::SamePairs(const std::vector<TouchPoint>& points) const {
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++k) {
        const PairKey key = points[i].key;
        if (k == _touching.size() || _touching[k].key != key) return false;
        while (i < points.size() && points[i].key == key) ++i;
    }
    return k == _touching.size();
}

void PhysicsWorld::Deliver(const Touch& t, bool enter) {
    if (!t.lifeA->alive || !t.lifeB->alive) return;
    auto velocityOf = [](Rigidbody* r) { return r ? r->_preStepVelocity : Vec3(0); };
    auto tell = [&](Collider* self, Collider* other, bool selfIsA) {
        std::vector<engine::GameObject*> receivers{self->gameObject()};
        Rigidbody* selfBody = self->AttachedRigidbody();
        if (selfBody && selfBody->gameObject() != self->gameObject()) receivers.push_back(selfBody->gameObject());
        Collision collision;
        if (!t.trigger) {
            Rigidbody* otherBody = other->AttachedRigidbody();
            collision.collider = other;
            collision.gameObject = other->gameObject();
            collision.rigidbody = otherBody;
            collision.relativeVelocity = velocityOf(otherBody) - velocityOf(selfBody);
            if (enter)
                for (const auto& c : t.contacts)
                    collision.contacts.push_back(
                        ContactPoint{c.point, selfIsA ? c.normal : -c.normal, self, other});
        }
        // Listeners are gathered first: a callback may add components or destroy objects.
        std::vector<std::pair<engine::Component*, std::shared_ptr<engine::LifeToken>>> listeners;
        for (auto* go : receivers)
            for (const auto& comp : go->Components())
                if (comp->Alive() && engine::ComponentCast<CollisionListener>(comp.get()))
                    listeners.emplace_back(comp.get(), comp->Life());
        for (auto& [comp, life] : listeners) {
            if (!life->alive || !t.lifeA->alive || !t.lifeB->alive) continue;
            auto* l = engine::ComponentCast<CollisionListener>(comp);
            if (t.trigger) {
                if (enter) l->OnTriggerEnter(*other);
                else l->OnTriggerExit(*other);
            } else {
                if (enter) l->OnCollisionEnter(collision);
                else l->OnCollisionExit(collision);
            }
        }
    };
    tell(t.a, t.b, true);
    tell(t.b, t.a, false);
}

// ------------------------------------------------------------------ queries

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    if (glm::dot(direction, direction) <= 0 || !(maxDistance >= 0)) return {};
    const Vec3 dir = glm::normalize(direction);
    for (auto* c : _colliders) {
        if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
        const int layer = c->gameObject()->Layer();
        if (layer < 0 || layer > 31 || !(static_cast<unsigned>(layerMask) & (1u << layer))) continue;
        RaycastHit hit;
        if (!detail::RayShape(c->Shape(), origin, dir, maxDistance, hit.distance, hit.normal)) continue;
        hit.point = origin + dir * hit.distance;
        hit.collider = c;
        found.emplace_back(c->_serial, hit);
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(f.second);
    return hits;
}

}  // namespace physics
