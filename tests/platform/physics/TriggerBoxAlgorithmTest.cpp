// A trigger box against a box only answers whether they overlap: the answer must be the one the
// library's box-box clipping gives, for every pair of poses that is not a graze.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <random>

#include "PhysicsFixture.h"
#include "platform/physics/TriggerBoxAlgorithm.h"

namespace {

using physics::detail::BoxesOverlap;

btTransform Pose(const btVector3& at, const btVector3& axis = btVector3(0, 0, 1), btScalar angle = 0) {
    return btTransform(btQuaternion(axis.normalized(), angle), at);
}

TEST(TriggerBox, OverlapTellsApartBoxesOnEverySeparatingAxis) {
    const btScalar quarter = SIMD_PI / 4;
    const btVector3 unit(0.5f, 0.5f, 0.5f);
    struct Case {
        const char* name;
        btTransform a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"apart along a face of the first", Pose({0, 0, 0}), Pose({1.01f, 0, 0}), false},
        {"faces touching", Pose({0, 0, 0}), Pose({1, 0, 0}), true},
        {"sunk into each other", Pose({0, 0, 0}), Pose({0.6f, 0.3f, -0.2f}, {1, 2, 3}, 0.5f), true},
        {"corner of the turned second short of a face", Pose({0, 0, 0}),
         Pose({1.22f, 0, 0}, {0, 0, 1}, quarter), false},
        {"corner of the turned second in a face", Pose({0, 0, 0}), Pose({1.19f, 0, 0}, {0, 0, 1}, quarter),
         true},
        // Crossed edges: no face of either box separates them, only the axis across both edges.
        {"crossed edges just apart", Pose({0, 0, 0}, {1, 0, 0}, quarter),
         Pose({0, 1.42f, 0}, {0, 0, 1}, quarter), false},
        {"crossed edges just in", Pose({0, 0, 0}, {1, 0, 0}, quarter),
         Pose({0, 1.40f, 0}, {0, 0, 1}, quarter), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxesOverlap(c.a, unit, c.b, unit), c.overlap) << c.name;
        EXPECT_EQ(BoxesOverlap(c.b, unit, c.a, unit), c.overlap) << c.name << ", other way round";
    }
}

// Whether the library's box-box algorithm finds the boxes touching (a point at distance <= 0).
bool LibraryOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                    const btVector3& halfB) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    btBoxShape shapeA(halfA), shapeB(halfB);
    shapeA.setMargin(0);
    shapeB.setMargin(0);
    btCollisionObject oa, ob;
    oa.setCollisionShape(&shapeA);
    oa.setWorldTransform(a);
    oa.setCollisionFlags(0);
    ob.setCollisionShape(&shapeB);
    ob.setWorldTransform(b);
    world.addCollisionObject(&oa);
    world.addCollisionObject(&ob);
    world.performDiscreteCollisionDetection();
    bool touching = false;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j)
            touching = touching || m->getContactPoint(j).getDistance() <= 0;
    }
    world.removeCollisionObject(&oa);
    world.removeCollisionObject(&ob);
    return touching;
}

TEST(TriggerBox, OverlapAgreesWithTheLibraryForRandomPoses) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), size(0.1f, 0.8f);
    const btVector3 graze(0.01f, 0.01f, 0.01f);
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 400; ++i) {
        const btTransform a = Pose({unit(random), unit(random), unit(random)},
                                   {unit(random), unit(random), unit(random) + 1.5f}, 3 * unit(random));
        const btTransform b = Pose({unit(random), unit(random), unit(random)},
                                   {unit(random) + 1.5f, unit(random), unit(random)}, 3 * unit(random));
        const btVector3 halfA(size(random), size(random), size(random)),
            halfB(size(random), size(random), size(random));
        const bool answer = BoxesOverlap(a, halfA, b, halfB);
        // A graze (the answer changes within a centimetre) is left out: there rounding decides.
        if (BoxesOverlap(a, halfA - graze, b, halfB - graze) !=
            BoxesOverlap(a, halfA + graze, b, halfB + graze))
            continue;
        ASSERT_EQ(answer, LibraryOverlap(a, halfA, b, halfB)) << "pose " << i;
        ++(answer ? overlapping : apart);
    }
    EXPECT_GT(overlapping, 50);
    EXPECT_GT(apart, 50);
}

}  // namespace

namespace physicstest {

// A block sweeping over the floor with a trigger box on its body: it enters and leaves a post it
// passes, once each, and the floor it skims stays one touch throughout.
TEST_F(PhysicsTest, TriggerBoxOnAMovingBodyEntersAndLeavesBoxesItPasses) {
    Ground()->gameObject()->AddComponent<Recorder>();
    auto* post = Box("Post", {3, 0.5f, 0}, {0.3f, 1, 0.3f});
    post->transform()->SetRotation(glm::angleAxis(0.6f, engine::Vec3(0, 1, 0)));
    post->gameObject()->AddComponent<Recorder>();
    auto* block = Object("Block", {0, 0.18f, 0});  // sunk 1 cm into the floor
    auto* zone = block->AddComponent<physics::BoxCollider>();
    zone->size = {0.4f, 0.38f, 0.4f};
    zone->isTrigger = true;
    auto* body = block->AddComponent<physics::Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({4, 0, 0});
    Steps(100);  // past the post and far beyond
    EXPECT_EQ(testsupport::Log(),
              (std::vector<std::string>{"Ground: trigger-enter Block", "Post: trigger-enter Block",
                                        "Post: trigger-exit Block"}));
}

}  // namespace physicstest
