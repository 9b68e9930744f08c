/*
 * Keeps a cached list of the objects that can move, and runs the box update and the kinematic save
 * over it instead of over the full object array. The four add and remove overrides let the library
 * change the array first and then mark the list stale; the next call of Movable rebuilds it.
 * Whether an object belongs in the list is judged only at that rebuild, so changing its static
 * flag or resting state afterwards does not move it in or out.
 */
#include "platform/physics/DynamicsWorld.h"

#include <algorithm>

namespace physics::detail {

bool DynamicsWorld::NeverWakes(const btCollisionObject* o) {
    // Waking (activate) passes over static and kinematic objects, and islands are only built of
    // bodies that are neither: a static collision object keeps the resting state it was given.
    return !btRigidBody::upcast(o) && o->isStaticObject() && o->getActivationState() == ISLAND_SLEEPING;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
    _stale = true;
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* o) {
    btDiscreteDynamicsWorld::removeCollisionObject(o);
    _stale = true;
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    _stale = true;
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    _stale = true;
}

const std::vector<btCollisionObject*>& DynamicsWorld::Movable() {
    if (!_stale) return _movable;
    _movable.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (!NeverWakes(m_collisionObjects[i])) _movable.push_back(m_collisionObjects[i]);
    _stale = false;
    return _movable;
}

void DynamicsWorld::updateAabbs() {
    // With this flag set the library's own walk takes over, which also updates objects that are
    // asleep or never move.
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (btCollisionObject* o : Movable())
        if (o->isActive()) updateSingleAabb(o);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* o : Movable()) {
        btRigidBody* body = btRigidBody::upcast(o);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace physics::detail
