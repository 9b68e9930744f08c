#include "platform/physics/DynamicsWorld.h"

#include <algorithm>

#include <new>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace physics::detail {

namespace {

// The library's island manager, walking only the objects that can move (in the world's order).
class IslandManager : public btSimulationIslandManager {
public:
    explicit IslandManager(DynamicsWorld& world) : _world(world) {}

    void updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* o : _world.Movable()) {
            if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
            o->setCompanionId(-1);
            o->setHitFraction(btScalar(1.));
        }
        initUnionFind(index);
        findUnions(dispatcher, colWorld);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (btCollisionObject* o : _world.Movable()) {
            if (!o->isStaticOrKinematicObject()) {
                o->setIslandTag(getUnionFind().find(index));
                getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
                o->setCompanionId(-1);
                ++index;
            } else {
                o->setIslandTag(-1);
                o->setCompanionId(-2);
            }
        }
    }

private:
    DynamicsWorld& _world;
};

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    // The world made its own manager; it frees whichever it owns the same way.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(IslandManager), 16)) IslandManager(*this);
    m_ownsIslandManager = true;
}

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
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!NeverWakes(o)) {
            _movable.push_back(o);
            continue;
        }
        // What the island walks leave on a static object in every step: no island, no solver body.
        o->setIslandTag(-1);
        o->setCompanionId(-2);
        o->setHitFraction(btScalar(1.));
    }
    _stale = false;
    return _movable;
}

void DynamicsWorld::updateAabbs() {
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
