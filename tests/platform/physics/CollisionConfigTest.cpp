// A sphere against a box worked out in closed form must find what the general convex search finds,
// for either order of the pair, and the exact contact on a box as large as the pitch.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/CollisionConfig.h"

namespace {

struct Contact {
    btVector3 normal;  // from the box towards the sphere
    btVector3 onBox;
    btScalar depth = 0;
};

// One sphere and one box in a bare collision world; the contacts of one detection pass.
std::vector<Contact> Detect(btCollisionConfiguration& config, bool sphereFirst, const btVector3& sphereAt,
                            const btTransform& boxPose, const btVector3& half, bool boxIsTrigger = false) {
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    btSphereShape sphereShape(0.11f);
    btBoxShape boxShape(half);
    btCollisionObject sphere, box;
    sphere.setCollisionShape(&sphereShape);
    sphere.setCollisionFlags(0);
    sphere.getWorldTransform().setOrigin(sphereAt);
    box.setCollisionShape(&boxShape);
    box.setWorldTransform(boxPose);
    if (boxIsTrigger)
        box.setCollisionFlags(box.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The order objects join decides which one is body 0 of the pair.
    if (sphereFirst) {
        world.addCollisionObject(&sphere);
        world.addCollisionObject(&box);
    } else {
        world.addCollisionObject(&box);
        world.addCollisionObject(&sphere);
    }
    world.performDiscreteCollisionDetection();
    std::vector<Contact> out;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const bool boxIsB = m->getBody1() == &box;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            out.push_back({boxIsB ? p.m_normalWorldOnB : -p.m_normalWorldOnB,
                           boxIsB ? p.getPositionWorldOnB() : p.getPositionWorldOnA(), p.getDistance()});
        }
    }
    world.removeCollisionObject(&sphere);
    world.removeCollisionObject(&box);
    return out;
}

void ExpectNear(const btVector3& a, const btVector3& b, btScalar tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << what << " axis " << i;
}

TEST(CollisionConfig, SphereAgainstBoxFindsWhatTheGeneralSearchFinds) {
    btTransform turned(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), btVector3(1, 0.4f, -2));
    const btVector3 half(0.3f, 0.5f, 0.2f);
    struct Case {
        const char* name;
        btVector3 local;  // the sphere's centre in the box's frame
    };
    const Case cases[] = {
        {"touching a face", {0, 0.5f + 0.105f, 0.05f}},
        {"just apart, inside the breaking distance", {0.3f + 0.1115f, 0.1f, 0}},
        {"over an edge", {0.3f + 0.06f, 0.5f + 0.06f, 0.02f}},
        {"over a corner", {0.3f + 0.05f, -0.5f - 0.05f, 0.2f + 0.04f}},
        {"sunk into a face", {0.02f, 0.1f, 0.2f + 0.05f}},
    };
    for (const Case& c : cases) {
        const btVector3 at = turned * c.local;
        btDefaultCollisionConfiguration general;
        const std::vector<Contact> expected = Detect(general, true, at, turned, half);
        ASSERT_EQ(expected.size(), 1u) << c.name;
        for (const bool sphereFirst : {true, false}) {
            physics::detail::CollisionConfig closed;
            const std::vector<Contact> got = Detect(closed, sphereFirst, at, turned, half);
            const std::string what = std::string(c.name) + (sphereFirst ? ", sphere first" : ", box first");
            ASSERT_EQ(got.size(), 1u) << what;
            ExpectNear(got[0].normal, expected[0].normal, 1e-4f, what + ": normal");
            ExpectNear(got[0].onBox, expected[0].onBox, 1e-4f, what + ": point");
            EXPECT_NEAR(got[0].depth, expected[0].depth, 1e-5f) << what;
        }
    }
}

TEST(CollisionConfig, FarApartSphereAndBoxMakeNoContact) {
    physics::detail::CollisionConfig closed;
    btTransform at(btQuaternion::getIdentity(), btVector3(0, 0, 0));
    EXPECT_TRUE(
        Detect(closed, true, btVector3(0, 0.5f + 0.11f + 0.1f, 0), at, btVector3(0.3f, 0.5f, 0.2f)).empty());
}

TEST(CollisionConfig, PitchSizeBoxGivesTheExactContactSolidOrTrigger) {
    // The general search reaches the top of a box this large through its corners tens of metres
    // away and lands a few millionths off; a ball resting on the pitch must rest where it is.
    const btTransform pitch(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0));
    const btVector3 half(60, 0.5f, 70);
    const btVector3 resting(3.2f, 0.1099f, 41);
    for (const bool trigger : {false, true}) {
        physics::detail::CollisionConfig ours;
        const std::vector<Contact> got = Detect(ours, true, resting, pitch, half, trigger);
        ASSERT_EQ(got.size(), 1u) << (trigger ? "trigger" : "solid");
        EXPECT_EQ(got[0].normal, btVector3(0, 1, 0));
        ExpectNear(got[0].onBox, btVector3(3.2f, 0, 41), 1e-6f, trigger ? "trigger" : "solid");
        EXPECT_NEAR(got[0].depth, -0.0001f, 1e-6f);
    }
}

}  // namespace
