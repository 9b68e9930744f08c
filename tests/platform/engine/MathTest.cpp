/*
 * Pins down the conventions of the engine's maths, transforms and random numbers with worked
 * values: angles are in degrees, +z is forward and +y is up. Many rotations are checked by turning
 * a known vector, which reads more plainly than quaternion components. The transform tests run on
 * the engine fixture, while the random tests set the generator's shared state themselves before
 * relying on particular draws.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"
#include "support/VecExpect.h"

using namespace engine;

namespace {

using testsupport::ExpectNear;

TEST(Math, EulerOrderIsRollPitchYaw) {
    // Yaw 90 turns forward to +x; pitch 90 turns forward down; roll 90 turns up to -x.
    ExpectNear(EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(EulerToQuat({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(EulerToQuat({0, 0, 90}) * Vec3(0, 1, 0), {-1, 0, 0});
    const Quat composed = glm::angleAxis(0.5f, Vec3(0, 1, 0)) * glm::angleAxis(0.3f, Vec3(1, 0, 0)) *
                          glm::angleAxis(0.2f, Vec3(0, 0, 1));
    const Quat direct = EulerToQuat(Vec3(0.3f, 0.5f, 0.2f) * kRad2Deg);
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(composed, direct)), 1.f, 1e-6f);
    // Angles come back in the range 0 to 360, so 350 must return as 350 and not as -10.
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 45, 0), Vec3(0, 270, 15)})
        ExpectNear(QuatToEuler(EulerToQuat(e)), e, 1e-2f);
}

TEST(Math, LookRotationAndAngles) {
    ExpectNear(LookRotation({1, 0, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    // Straight up is parallel to +y, so the rotation cannot take its side axis from a cross
    // product with +y.
    ExpectNear(LookRotation({0, 1, 0}) * Vec3(0, 0, 1), {0, 1, 0});
    EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.f, 1e-4f);
    // 10 - 350 is -340; the short way across 360 is +20.
    EXPECT_NEAR(DeltaAngle(350, 10), 20.f, 1e-4f);
    EXPECT_EQ(MoveTowards(0.f, 10.f, 3.f), 3.f);
    Color c;
    EXPECT_TRUE(ParseColor("#ff800040", c));
    EXPECT_NEAR(c.g, 128 / 255.f, 1e-6f);
    EXPECT_FALSE(ParseColor("#12", c));
}

using TransformTest = testsupport::EngineTest;

TEST_F(TransformTest, WorldPoseThroughParents) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c");
    p->transform()->SetPosition({1, 0, 0});
    p->transform()->SetEulerAngles({0, 90, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetParent(p->transform(), false);
    c->transform()->SetLocalPosition({0, 0, 1});
    // Local (0, 0, 1) doubles to (0, 0, 2), the yaw turns that to (2, 0, 0), and the parent's (1,
    // 0, 0) makes it (3, 0, 0).
    ExpectNear(c->transform()->Position(), {3, 0, 0});
    ExpectNear(c->transform()->Forward(), {1, 0, 0});
    c->transform()->SetParent(nullptr);  // keeps the world pose
    ExpectNear(c->transform()->Position(), {3, 0, 0});
    ExpectNear(c->transform()->LocalScale(), {2, 2, 2});
    c->transform()->SetParent(p->transform(), true);
    ExpectNear(c->transform()->LocalPosition(), {0, 0, 1});
    ExpectNear(p->transform()->InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    c->transform()->LookAt(Vec3(3, 5, 0));
    ExpectNear(c->transform()->Forward(), {0, 1, 0});
    // The parent's own scale of 2 does not stretch the step: x goes from 1 to 2, not to 3.
    p->transform()->Translate({0, 0, 1});  // along its own forward (+x in the world)
    ExpectNear(p->transform()->Position(), {2, 0, 0});
    EXPECT_EQ(p->transform()->Find("c"), c->transform());
}

TEST(Random, SeedableAndRangeEnds) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(0, 3));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 3), a[static_cast<size_t>(i)]);
    for (int i = 0; i < 100000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_TRUE(v >= 0 && v < 3) << "upper bound excluded";
        const float f = Random::Range(1.f, 2.f);
        ASSERT_TRUE(f >= 1.f && f <= 2.f);
    }
    // A state whose next raw draw has all fraction bits set: float ranges reach their upper end.
    Random::SetState({{0, 0, 0, 0x7FFFF0u}});
    EXPECT_EQ(Random::Range(1.f, 2.f), 2.f);
    // An empty int range gives its lower bound back.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
