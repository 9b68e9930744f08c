#pragma once
// The physics world of one engine: owns the simulation objects of every enabled collider and body,
// steps them in the engine's fixed step and delivers trigger and collision callbacks.
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace physics {

class Collider;
class Rigidbody;
namespace detail {
class DynamicsWorld;
class PairDispatcher;
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(engine::Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine, made on first use.
    static PhysicsWorld& Current();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);

    // One fixed step of `dt` seconds: sync moved objects, simulate, write poses back, report contacts.
    void Step(float dt);
    // Brings the simulation objects up to date with the components (also done before every query).
    void Sync();

    std::vector<RaycastHit> RaycastAll(const engine::Vec3& origin, const engine::Vec3& direction,
                                       float maxDistance, int layerMask, QueryTriggers triggers);

    engine::Vec3 Gravity() const { return _gravity; }
    void SetGravity(const engine::Vec3& g) { _gravity = g; }

    // Internal: pair filtering needs to know what a simulation object stands for.
    struct Owner {
        Collider* collider = nullptr;  // a collider with its own object (static or trigger)
        Rigidbody* body = nullptr;     // a body (its compound holds its solid colliders)
        Rigidbody* attachedBody = nullptr;
        bool trigger = false;
    };
    static bool ShouldPair(const Owner& a, const Owner& b);

private:
    using PairKey = std::pair<uint64_t, uint64_t>;  // collider serials, smaller first
    struct Touch {
        PairKey key{0, 0};
        Collider* a = nullptr;  // the one that joined first
        Collider* b = nullptr;
        std::shared_ptr<engine::LifeToken> lifeA, lifeB;
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // as seen from a; only filled for the step it begins
    };
    // One manifold point that counts as touching, as Report gathers them.
    struct TouchPoint {
        PairKey key{0, 0};
        size_t order = 0;  // manifold order, which a pair's contacts keep
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        ContactPoint contact;
    };

    void SyncBody(Rigidbody* b, const std::vector<Collider*>& members);
    // Made for every collider in every step: inlined into the loops, only a collider that changed
    // pays for a call (UpdateCollider).
    [[gnu::always_inline]] inline void SyncCollider(Collider* c, Rigidbody* body);
    // A collider with its own object that has neither moved nor changed since it was last brought up to date.
    static bool UpToDate(const Collider* c, const Rigidbody* body);
    [[gnu::noinline]] void UpdateCollider(Collider* c, Rigidbody* body);
    void BuildBody(Rigidbody* b, const std::vector<Collider*>& members, std::vector<float> key,
                   const std::vector<detail::WorldShape>& shapes);
    void AddObject(btCollisionObject* o, const Owner& owner, bool rigid);
    void RemoveObject(btCollisionObject* o, bool rigid);
    void DestroyBodyObjects(Rigidbody* b);
    void DestroyColliderObjects(Collider* c);
    void PlaceKinematic(Rigidbody* b, float dt);
    void ApplyForces(Rigidbody* b, float dt);
    void WriteBack(Rigidbody* b);
    void SyncAttachedTriggers();
    void KeepMovedStaticsMoving();
    void WakeTouching(const Collider* c);
    void Report();
    // Whether the points (sorted by key) are of just the pairs touching already.
    bool SamePairs(const std::vector<TouchPoint>& points) const;
    void Deliver(const Touch& t, bool enter);
    Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;
    Rigidbody* BodyOf(const Collider* c) const;

    engine::Engine& _engine;
    engine::HookId _hook = 0;
    engine::Vec3 _gravity{0, -9.81f, 0};
    uint64_t _nextSerial = 1;
    std::vector<Collider*> _colliders;  // join order
    std::vector<Rigidbody*> _bodies;    // join order
    // Sync runs every step: which body each collider belongs to is kept while neither the scene's
    // structure nor this world's members change, and the lists it fills keep their memory.
    uint64_t _members = 1;  // changes with every Add and Remove
    uint64_t _ownersStructure = 0, _ownersMembers = 0;
    std::vector<Rigidbody*> _colliderBodies;
    std::vector<std::vector<Collider*>> _bodyColliders;  // by the body's place in _bodies
    std::vector<Collider*> _scratchMembers;
    std::vector<detail::WorldShape> _scratchShapes;
    std::vector<float> _scratchKey;
    // Sorted by key. Report runs every step and most steps change nothing: the lists it works in
    // keep their memory between steps.
    std::vector<Touch> _touching;
    std::vector<Touch> _nextTouching;
    std::vector<TouchPoint> _touchPoints;
    std::vector<Touch> _exits, _enters;
    std::vector<Rigidbody*> _scratchBodies;
    // The triggers riding on bodies, in join order: they follow their bodies after every step. Kept
    // while no simulation object comes or goes and the members stay the same.
    std::vector<Collider*> _attachedTriggers;
    uint64_t _objects = 1;  // changes with every simulation object added or removed
    uint64_t _attachedObjects = 0, _attachedMembers = 0;
    std::vector<Collider*> _movedStatics;  // colliders without a body moved by this step's sync
    std::unordered_map<const btCollisionObject*, std::unique_ptr<Owner>> _owners;

    std::unique_ptr<btCollisionConfiguration> _config;
    std::unique_ptr<detail::PairDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<detail::DynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;
};

}  // namespace physics
