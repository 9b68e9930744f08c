#pragma once
// The library's dynamics world with its per-pass walks over every object cut down to the objects
// that can move. A match holds a few hundred colliders that never move on their own (pitch, boards,
// goal frame, course tiles); each step runs two collision passes and one kinematic save, and each
// of those went through all of them only to skip them. A collider moved by hand gets its box
// updated when it is moved (PhysicsWorld::UpdateCollider), as before.
//
// Only objects the library itself never wakes are left out: plain collision objects flagged static
// (rigid bodies, even kinematic ones with no mass, stay in). The others are visited in the order of
// the world's own object list, the order the library's walk has, so the broadphase sees the same
// calls in the same order.
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace physics::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::addRigidBody;
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* o, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* o) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

    void updateAabbs() override;

    // The objects the walks visit, in the world's order (for tests).
    const std::vector<btCollisionObject*>& Movable();

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    static bool NeverWakes(const btCollisionObject* o);
    // Removing an object moves the world's last one into its place: the order is worked out again
    // whenever the members changed.
    bool _stale = true;
    std::vector<btCollisionObject*> _movable;
};

}  // namespace physics::detail
