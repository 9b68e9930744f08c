// Leaving unmoved pairs alone in the simulation pass must give bit for bit what running them again
// gives: two bare simulation worlds, one with the library's dispatcher and one with ours, stepped as
// the physics world steps them (simulation, then a pass for the reports).
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics/PairDispatcher.h"

namespace {

struct Bare {
    explicit Bare(bool ours) {
        if (ours) {
            auto d = std::make_unique<physics::detail::PairDispatcher>(&config);
            pairs = d.get();
            dispatcher = std::move(d);
        } else {
            dispatcher = std::make_unique<btCollisionDispatcher>(&config);
        }
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver, &config);
        world->setGravity(btVector3(0, -9.81f, 0));
    }
    ~Bare() {
        for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* o = world->getCollisionObjectArray()[i];
            world->removeCollisionObject(o);
            delete o;
        }
    }
    btRigidBody* Add(btCollisionShape* shape, const btVector3& at, float mass, int flags = 0) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto* body = new btRigidBody(info);
        if (flags) {
            body->setCollisionFlags(body->getCollisionFlags() | flags);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        // Everything meets everything, as in the physics world (which filters pairs itself).
        world->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        return body;
    }
    void Remove(btRigidBody* body) {
        if (pairs) pairs->Forget();
        world->removeRigidBody(body);
        delete body;
    }
    // Returns how many pairs the simulation pass left alone.
    int Step() {
        world->stepSimulation(0.02f, 0, 0.02f);
        int skipped = 0;
        if (pairs) {
            pairs->EndSimulationPass();
            skipped = pairs->LastSkipped();
            pairs->BeginReportPass();
        }
        world->performDiscreteCollisionDetection();
        if (pairs) pairs->EndReportPass();
        return skipped;
    }
    // Every body's pose and velocities and every manifold point, as raw bytes.
    std::vector<unsigned char> State() const {
        std::vector<unsigned char> out;
        auto put = [&out](const void* p, size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            out.insert(out.end(), b, b + n);
        };
        for (int i = 0; i < world->getNumCollisionObjects(); ++i) {
            const btRigidBody* b = btRigidBody::upcast(world->getCollisionObjectArray()[i]);
            put(&b->getWorldTransform().getOrigin(), 3 * sizeof(btScalar));
            const btQuaternion q = b->getWorldTransform().getRotation();
            put(&q, sizeof q);
            put(&b->getLinearVelocity(), 3 * sizeof(btScalar));
            put(&b->getAngularVelocity(), 3 * sizeof(btScalar));
        }
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                const btScalar values[] = {p.getDistance(), p.m_appliedImpulse, p.m_positionWorldOnB.x(),
                                           p.m_positionWorldOnB.y(), p.m_positionWorldOnB.z()};
                put(values, sizeof values);
            }
        }
        return out;
    }

    btDefaultCollisionConfiguration config;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    physics::detail::PairDispatcher* pairs = nullptr;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

// Balls fall onto a ground box, bounce, roll into a capsule post and a box that slides over the
// ground (two boxes: several points a step), one is teleported and one taken out midway; a trigger
// box stands over the ground and is moved by hand now and then.
struct Scene {
    explicit Scene(bool ours) : w(ours) {
        w.Add(new btBoxShape(btVector3(10, 0.5f, 10)), btVector3(0, -0.5f, 0), 0);
        w.Add(new btCapsuleShape(0.3f, 1.4f), btVector3(2, 1, 0), 0);
        ball = w.Add(new btSphereShape(0.11f), btVector3(0, 1.2f, 0), 0.45f);
        ball->setLinearVelocity(btVector3(3, 0, 0.4f));
        ball->setRestitution(0.6f);
        other = w.Add(new btSphereShape(0.2f), btVector3(-1, 0.5f, 1), 1);
        other->setLinearVelocity(btVector3(0, 0, -2));
        slider = w.Add(new btBoxShape(btVector3(0.3f, 0.3f, 0.3f)), btVector3(-3, 0.31f, 0), 2);
        slider->setLinearVelocity(btVector3(4, 0, 0));
        trigger = w.Add(new btBoxShape(btVector3(0.5f, 0.4f, 0.5f)), btVector3(1, 0.3f, 0.5f), 0,
                        btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    int Step(int i) {
        if (i % 50 == 25) {
            btTransform t = trigger->getWorldTransform();
            t.setOrigin(t.getOrigin() + btVector3(0.07f, 0, -0.05f));
            trigger->setWorldTransform(t);
            w.world->updateSingleAabb(trigger);
        }
        if (i == 120) {
            btTransform t = ball->getWorldTransform();
            t.setOrigin(btVector3(-2, 0.5f, -1));
            ball->setWorldTransform(t);
            w.world->updateSingleAabb(ball);
        }
        if (i == 200) {
            w.Remove(other);
            other = nullptr;
        }
        return w.Step();
    }
    Bare w;
    btRigidBody* ball = nullptr;
    btRigidBody* other = nullptr;
    btRigidBody* slider = nullptr;
    btRigidBody* trigger = nullptr;
};

TEST(PairDispatcher, LeavingUnmovedPairsAloneChangesNothing) {
    Scene plain(false), ours(true);
    int skipped = 0;
    for (int i = 0; i < 400; ++i) {
        plain.Step(i);
        skipped += ours.Step(i);
        ASSERT_EQ(plain.w.State(), ours.w.State()) << "step " << i;
    }
    // The balls roll on the ground and the trigger stands still between its moves for most of the
    // run: their pairs were left alone.
    EXPECT_GT(skipped, 400);
}

// More pairs than a short list is searched through, met out of order: balls roll over tiles, so
// pairs end and begin between the passes (which reorders the pair list), and two balls leave.
TEST(PairDispatcher, ManyPairsMetOutOfOrderChangeNothingEither) {
    struct Rolling {
        explicit Rolling(bool ours) : w(ours) {
            // Tiles along z: balls rolling over them leave pairs and make new ones in every pass.
            for (int k = 0; k < 40; ++k)
                w.Add(new btBoxShape(btVector3(8, 0.5f, 0.25f)), btVector3(0, -0.5f, -10 + 0.5f * k), 0);
            for (int i = 0; i < 24; ++i) {
                balls.push_back(w.Add(new btSphereShape(0.2f), btVector3(-6 + 0.5f * i, 0.2f, 0), 1));
                balls.back()->setLinearVelocity(btVector3(0, 0, 0.5f * static_cast<float>(i % 5) - 1));
            }
        }
        Bare w;
        std::vector<btRigidBody*> balls;
    };
    Rolling plain(false), ours(true);
    int skipped = 0;
    for (int i = 0; i < 200; ++i) {
        if (i == 60 || i == 120) {
            const size_t gone = i == 60 ? 3 : 17;
            plain.w.Remove(plain.balls[gone]);
            ours.w.Remove(ours.balls[gone]);
        }
        plain.w.Step();
        skipped += ours.w.Step();
        ASSERT_EQ(plain.w.State(), ours.w.State()) << "step " << i;
    }
    // Every pair still standing as the report pass left it is left alone (6,708 here); losing the
    // ones met out of order would leave about 6,300.
    EXPECT_GT(skipped, 6600);
}

}  // namespace
