// The world's walks skip the static colliders: stepping it must give bit for bit what the library's
// own world gives, with statics, a falling ball, a kinematic body moved every step, a trigger riding
// along, and members leaving on the way (which reorders the world's object list).
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics/DynamicsWorld.h"

namespace {

struct TwinWorld {
    explicit TwinWorld(bool ours) {
        if (ours) {
            auto w = std::make_unique<physics::detail::DynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
            movable = w.get();
            world = std::move(w);
        } else {
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        }
        world->setGravity(btVector3(0, -9.81f, 0));
        world->setForceUpdateAllAabbs(false);
    }
    ~TwinWorld() {
        for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i) Remove(world->getCollisionObjectArray()[i]);
    }
    btCollisionObject* Static(const btVector3& at, const btVector3& half) {
        auto* o = new btCollisionObject();
        o->setCollisionShape(Shape(new btBoxShape(half)));
        o->getWorldTransform().setOrigin(at);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setActivationState(ISLAND_SLEEPING);
        world->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        return o;
    }
    btRigidBody* Body(const btVector3& at, float mass, bool kinematic) {
        btCollisionShape* shape = Shape(new btSphereShape(0.5f));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto* b = new btRigidBody(info);
        if (kinematic) {
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b->setActivationState(DISABLE_DEACTIVATION);
        }
        world->addRigidBody(b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        return b;
    }
    btCollisionObject* RidingTrigger(const btVector3& at) {
        auto* o = new btCollisionObject();
        o->setCollisionShape(Shape(new btBoxShape(btVector3(0.5f, 0.5f, 0.7f))));
        o->getWorldTransform().setOrigin(at);
        o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->setActivationState(DISABLE_DEACTIVATION);
        world->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        return o;
    }
    void Remove(btCollisionObject* o) {
        world->removeCollisionObject(o);
        delete o;
    }
    btCollisionShape* Shape(btCollisionShape* s) { return shapes.emplace_back(s).get(); }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    physics::detail::DynamicsWorld* movable = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

bool SamePose(const btTransform& a, const btTransform& b) {
    return std::memcmp(&a.getBasis(), &b.getBasis(), sizeof(btMatrix3x3)) == 0 &&
           std::memcmp(&a.getOrigin(), &b.getOrigin(), 3 * sizeof(btScalar)) == 0;
}

TEST(DynamicsWorldTest, StepsAsTheLibrarysWorldDoesWhileMembersComeAndGo) {
    TwinWorld lib(false), ours(true);
    struct Scene {
        std::vector<btCollisionObject*> statics;
        btRigidBody *ball = nullptr, *pusher = nullptr;
        btCollisionObject* trigger = nullptr;
    };
    auto build = [](TwinWorld& w) {
        Scene s;
        s.statics.push_back(w.Static(btVector3(0, -0.5f, 0), btVector3(10, 0.5f, 10)));
        // Posts beside the pusher's way, reaching into the trigger's.
        for (int i = 0; i < 6; ++i) s.statics.push_back(w.Static(btVector3(-4.f + 2 * i, 0.5f, 1.f), btVector3(0.4f, 0.5f, 0.4f)));
        s.ball = w.Body(btVector3(0, 2, 0), 1, false);
        s.pusher = w.Body(btVector3(-3, 0.5f, 0), 0, true);
        s.trigger = w.RidingTrigger(btVector3(-3, 1.5f, 0));
        return s;
    };
    Scene a = build(lib), b = build(ours);
    // Only the bodies and the trigger are walked; the kinematic body keeps its static flag (no mass).
    ASSERT_TRUE(b.pusher->isStaticObject());
    EXPECT_EQ(ours.movable->Movable(), (std::vector<btCollisionObject*>{b.ball, b.pusher, b.trigger}));

    for (int step = 0; step < 240; ++step) {
        for (Scene* s : {&a, &b}) {
            // The pusher sweeps across with the trigger on it and pushes the ball ahead.
            btTransform x = s->pusher->getWorldTransform();
            x.setOrigin(btVector3(-3 + 0.03f * step, 0.5f, 0));
            s->pusher->setWorldTransform(x);
            if (s->trigger) s->trigger->getWorldTransform().setOrigin(x.getOrigin());
        }
        if (step == 100) {  // a static and the trigger leave; the world's last objects move into their places
            lib.Remove(a.statics[2]);
            ours.Remove(b.statics[2]);
            lib.Remove(a.trigger);
            ours.Remove(b.trigger);
            a.trigger = b.trigger = nullptr;
        }
        if (step == 150) {  // and a static joins behind the bodies
            a.statics.push_back(lib.Static(btVector3(3, 0.5f, 1), btVector3(1, 0.5f, 1)));
            b.statics.push_back(ours.Static(btVector3(3, 0.5f, 1), btVector3(1, 0.5f, 1)));
        }
        lib.world->stepSimulation(0.02f, 0, 0.02f);
        ours.world->stepSimulation(0.02f, 0, 0.02f);
        ASSERT_TRUE(SamePose(a.ball->getWorldTransform(), b.ball->getWorldTransform())) << "step " << step;
        ASSERT_EQ(a.ball->getActivationState(), b.ball->getActivationState()) << "step " << step;
        ASSERT_EQ(lib.world->getPairCache()->getNumOverlappingPairs(),
                  ours.world->getPairCache()->getNumOverlappingPairs())
            << "step " << step;
    }
    // The walk follows the world's order after the removals.
    std::vector<btCollisionObject*> expected;
    for (int i = 0; i < ours.world->getNumCollisionObjects(); ++i) {
        btCollisionObject* o = ours.world->getCollisionObjectArray()[i];
        if (btRigidBody::upcast(o)) expected.push_back(o);
    }
    EXPECT_EQ(ours.movable->Movable(), expected);
    // The pusher did push: the ball rolled off well ahead of where it fell.
    EXPECT_GT(b.ball->getWorldTransform().getOrigin().x(), 2);
}

}  // namespace
