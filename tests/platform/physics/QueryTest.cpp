/*
 * Checks ray queries, bounds and closest points against distances worked out by hand from simple
 * shapes. No test here runs a simulation step, so each answer must come from the colliders' fields
 * and transforms as they stand when the query is made. One group shares a row of three targets
 * along +z, while the others build their own scaled, turned or offset shapes.
 */
#include "PhysicsFixture.h"
#include "platform/engine/Math.h"

using namespace physics;
using namespace physicstest;
using engine::Vec3;

namespace {

class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because the objects below need its engine and the
        // registered physics types. The boxes are 1 deep, so their near faces lie at z = 2.5 and
        // 5.5; the ball of radius 1 begins at z = 9.
        PhysicsTest::SetUp();
        // Along +z from the origin: a trigger at 3, a wall on layer 8 at 6, a ball at 10.
        auto* zone = Box("Zone", {0, 0, 3}, {2, 2, 1});
        zone->isTrigger = true;
        Box("Wall", {0, 0, 6}, {2, 2, 1})->gameObject()->SetLayer(8);
        Object("Target", {0, 0, 10})->AddComponent<SphereCollider>()->radius = 1;
    }
};

TEST_F(RaycastTest, FirstHitHonoursMaskDistanceAndTriggers) {
    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Masks are tested bit by bit: 1 << 8 keeps only the wall's layer and ~(1 << 8) drops only
    // that one. The length limit is inclusive: 5.5 still reaches the wall face at 5.5, while 2.4
    // stops short of the zone at 2.5.
    const Case cases[] = {
        {"everything", Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Collide, "Zone", 2.5f},
        {"triggers ignored", Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Ignore, "Wall", 5.5f},
        {"wall's layer masked out", Physics::kInfinity, ~(1 << 8), QueryTriggers::Ignore, "Target", 9},
        {"only layer 8", Physics::kInfinity, 1 << 8, QueryTriggers::Collide, "Wall", 5.5f},
        {"too short", 2.4f, Physics::kAllLayers, QueryTriggers::Collide, nullptr, 0},
        {"exactly long enough", 5.5f, Physics::kAllLayers, QueryTriggers::Ignore, "Wall", 5.5f},
        {"no layers", Physics::kInfinity, 0, QueryTriggers::Collide, nullptr, 0},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose: the distances expected are in world units, not in
        // multiples of the direction. As the ray starts at the origin, the hit point's z equals
        // the distance.
        const bool got = Physics::Raycast(Vec3(0), Vec3(0, 0, 2), hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.what;
        if (!got) continue;
        EXPECT_EQ(hit.collider->Name(), c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f) << c.what;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-5f) << c.what;
        EXPECT_NEAR(hit.normal.z, -1, 1e-5f) << c.what;
    }
}

TEST_F(RaycastTest, RaycastAllIsSortedAndSkipsCollidersHoldingTheOrigin) {
    // No trigger option is passed, so the zone shows that triggers count by default. Starting at z
    // = -1 adds 1 to each distance, which puts the ball at 9 + 1 = 10.
    auto hits = Physics::RaycastAll(engine::Ray(Vec3(0, 0, -1), Vec3(0, 0, 1)));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Name(), "Zone");
    EXPECT_EQ(hits[1].collider->Name(), "Wall");
    EXPECT_EQ(hits[2].collider->Name(), "Target");
    EXPECT_NEAR(hits[2].distance, 10, 1e-5f);
    // From inside the zone: the zone itself is not hit.
    hits = Physics::RaycastAll(engine::Ray(Vec3(0, 0, 3), Vec3(0, 0, 1)));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Name(), "Wall");
    // The shapes reach no higher than y = 1, so a ray at y = 5 gives an empty list.
    EXPECT_TRUE(Physics::RaycastAll(engine::Ray(Vec3(0, 5, 0), Vec3(0, 0, 1))).empty());
}

TEST_F(PhysicsTest, RaysSeeScaledRotatedAndOffsetShapes) {
    // A box of size 1 scaled 4 along x, turned 90 degrees about y: 4 m deep along z, centred at z = 10.
    auto* box = Box("Box", {0, 0, 10}, {1, 1, 1});
    box->transform()->SetLocalScale({4, 1, 1});
    box->transform()->SetEulerAngles({0, 90, 0});
    // A capsule lying along x, centre offset 2 up (in the object's space, scaled by 2).
    auto* capsule = Object("Capsule", {20, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->transform()->SetLocalScale(Vec3(2));
    capsule->direction = 0;
    capsule->height = 3;
    capsule->radius = 0.25f;
    capsule->center = {0, 1, 0};
    struct Case {
        Vec3 origin, dir;
        const char* name;
        float distance;
        Vec3 normal;
    };
    // The box spans z 8 to 12 and x -0.5 to 0.5; the ray at z = 9 would miss it without the turn.
    // Scaled by 2, the capsule has radius 0.5, its axis at y = 2 and its tips at x = 17 and 23, so
    // the ray from x = 30 travels 7.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, "Box", 8, {0, 0, -1}},
        {{0, 0, 20}, {0, 0, -1}, "Box", 8, {0, 0, 1}},
        {{5, 0.2f, 9}, {-1, 0, 0}, "Box", 4.5f, {1, 0, 0}},
        {{20, 10, 0}, {0, -1, 0}, "Capsule", 10 - 2 - 0.5f, {0, 1, 0}},  // the side
        {{30, 2, 0}, {-1, 0, 0}, "Capsule", 10 - 3, {1, 0, 0}},          // the rounded end
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.dir, hit)) << c.name;
        EXPECT_EQ(hit.collider->Name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-4f) << c.name;
    }
    RaycastHit hit;
    // The ray runs 0.6 from the capsule's axis, just outside the scaled radius of 0.5.
    EXPECT_FALSE(Physics::Raycast(Vec3(20, 10, 0.6f), Vec3(0, -1, 0), hit)) << "passes beside the capsule";
}

TEST_F(PhysicsTest, BoundsAndClosestPointFollowScaleAndCentre) {
    auto* box = Box("Box", {1, 2, 3}, {2, 2, 2});
    box->center = {0, 1, 0};
    box->transform()->SetLocalScale({1, 0.5f, 3});
    const auto b = box->WorldBounds();
    // The centre offset is scaled too: 2 + 1 * 0.5 = 2.5 in y. The half sizes are 1 * (1, 0.5, 3),
    // which puts the +x face at x = 2 for the closest point below.
    EXPECT_NEAR(glm::length(b.center - Vec3(1, 2.5f, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(b.extents - Vec3(1, 0.5f, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(box->ClosestPoint({10, 2.5f, 3}) - Vec3(2, 2.5f, 3)), 0, 1e-5f);
    EXPECT_EQ(box->ClosestPoint({1, 2.5f, 3}), Vec3(1, 2.5f, 3)) << "inside";

    auto* sphere = Object("Sphere", {0, 0, 0})->AddComponent<SphereCollider>();
    sphere->transform()->SetLocalScale({1, 3, 2});  // the largest axis scales the radius
    // The radius is left at its default of 0.5, and 0.5 * 3 = 1.5 applies along x as well,
    // although x itself is scaled by 1.
    EXPECT_NEAR(sphere->WorldBounds().extents.x, 1.5f, 1e-6f);
    EXPECT_NEAR(glm::length(sphere->ClosestPoint({0, 0, -10}) - Vec3(0, 0, -1.5f)), 0, 1e-5f);
}

}  // namespace
