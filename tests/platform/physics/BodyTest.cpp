/*
 * Checks how rigid bodies move by building them through the fixture, advancing the world with
 * Steps and comparing velocities and transforms with values worked out by hand. A step lasts kStep
 * (0.02 s), and many expected numbers hold only for an exact count of steps, so adding or dropping
 * a Steps call changes them. Gravity is global, so tests that look at one force or drag alone
 * clear useGravity on their ball first.
 */
#include "PhysicsFixture.h"

using namespace physics;
using namespace physicstest;
using engine::Vec3;

namespace {

TEST_F(PhysicsTest, FreeFallFollowsTheSemiImplicitStep) {
    // v(n) = -g n dt, y(n) = y0 - g dt^2 n (n + 1) / 2: velocity first, then position.
    auto* ball = Ball("Ball", {0, 100, 0});
    // Counts the steps already taken, so that one ball serves all four rounds and each adds only
    // the difference: 1, 1, 8 and 40 steps.
    int done = 0;
    for (int n : {1, 2, 10, 50}) {
        Steps(n - done);
        done = n;
        // For n = 50 the drop is 9.81 * 0.0004 * 1275 = 5.003 m. Moving before updating the
        // velocity would sum n (n - 1) and leave the ball 0.196 m higher, far outside the
        // tolerance.
        const float expectedY = 100 - 9.81f * kStep * kStep * n * (n + 1) / 2;
        EXPECT_NEAR(ball->transform()->Position().y, expectedY, 1e-4f) << n;
        EXPECT_NEAR(ball->Velocity().y, -9.81f * kStep * n, 1e-4f) << n;
        EXPECT_FLOAT_EQ(ball->Position().y, ball->transform()->Position().y);
    }
}

TEST_F(PhysicsTest, GravityCanBeChangedOrSwitchedOffPerBody) {
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
    auto* floating = Ball("Floating", {0, 10, 0});
    floating->useGravity = false;
    Physics::SetGravity({0, 0, 5});
    auto* pushed = Ball("Pushed", {10, 10, 0});
    Steps(10);
    EXPECT_EQ(floating->transform()->Position(), Vec3(0, 10, 0));
    EXPECT_NEAR(pushed->Velocity().z, 1.f, 1e-5f);
    EXPECT_NEAR(pushed->Velocity().y, 0.f, 1e-6f);
}

TEST_F(PhysicsTest, ForceModesChangeTheVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float mass;
        Vec3 force;
        Vec3 velocityAfterOneStep;
    };
    const Case cases[] = {
        {ForceMode::Force, 1, {50, 0, 0}, {1, 0, 0}},           // 50 N over 0.02 s on 1 kg
        {ForceMode::Force, 2, {0, 0, 100}, {0, 0, 1}},
        {ForceMode::Acceleration, 4, {50, 0, 0}, {1, 0, 0}},    // mass does not matter
        {ForceMode::Impulse, 2, {6, 0, 0}, {3, 0, 0}},          // at once, divided by mass
        {ForceMode::VelocityChange, 5, {0, 2, 0}, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        auto* ball = Ball("Ball", {0, 0, 0});
        ball->useGravity = false;
        ball->mass = c.mass;
        Steps(1);  // in the world
        ball->AddForce(c.force, c.mode);
        // Impulse and VelocityChange alter Velocity() inside AddForce, while Force and
        // Acceleration wait for the next step, so only the first two can be checked here.
        if (c.mode == ForceMode::Impulse || c.mode == ForceMode::VelocityChange) {
            EXPECT_EQ(ball->Velocity(), c.velocityAfterOneStep) << "acts before the step";
        }
        Steps(1);
        EXPECT_NEAR(glm::length(ball->Velocity() - c.velocityAfterOneStep), 0, 1e-5f) << static_cast<int>(c.mode);
        Steps(1);  // a force acts for one step only
        EXPECT_NEAR(glm::length(ball->Velocity() - c.velocityAfterOneStep), 0, 1e-5f) << static_cast<int>(c.mode);
        // Removed at once because the next case puts its ball at the same spot, where two
        // overlapping balls would push each other.
        engine->DestroyImmediate(ball->gameObject());
    }
}

TEST_F(PhysicsTest, ForcesAddedBeforeTheBodyJoinsStillApply) {
    auto* go = Object("Ball", {0, 0, 0});
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({0, 0, 2});
    // No step has run yet, so the velocity and the force must both be kept until the body joins:
    // 50 N for 0.02 s on 1 kg adds 1 m/s along x beside the 2 m/s along z.
    body->AddForce({50, 0, 0});
    Steps(1);
    EXPECT_NEAR(body->Velocity().x, 1, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, 2, 1e-5f);
    EXPECT_NEAR(go->transform()->Position().z, 2 * kStep, 1e-5f);
}

TEST_F(PhysicsTest, DragSlowsByItsRatePerSecond) {
    auto* ball = Ball("Ball", {0, 0, 0});
    ball->useGravity = false;
    ball->drag = 5;
    ball->SetVelocity({10, 0, 0});
    Steps(1);
    // A step scales the velocity by 1 - drag * dt, here 0.9: 10 m/s becomes 9, and ten steps leave
    // 10 * 0.9^10 = 3.49.
    EXPECT_NEAR(ball->Velocity().x, 10 * (1 - 5 * kStep), 1e-4f);
    Steps(9);
    EXPECT_NEAR(ball->Velocity().x, 10 * std::pow(1 - 5 * kStep, 10.f), 1e-3f);
    // 1 - 1000 * 0.02 would be a factor of -19, so it has to stop at zero.
    ball->drag = 1000;  // more than one step can take: stops, never reverses
    Steps(1);
    EXPECT_EQ(ball->Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, AngularDragAndTorque) {
    auto* ball = Ball("Ball", {0, 0, 0});
    ball->useGravity = false;
    ball->angularDrag = 0;
    ball->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(ball->AngularVelocity().y, 3, 1e-5f);
    ball->angularDrag = 10;
    Steps(1);
    EXPECT_NEAR(ball->AngularVelocity().y, 3 * (1 - 10 * kStep), 1e-4f);
    // A solid sphere of 1 kg and radius 0.5 m has I = 0.4 m r^2 = 0.1: 1 N m for 0.02 s gives 0.2 rad/s.
    ball->angularDrag = 0;
    ball->SetAngularVelocity(Vec3(0));
    ball->AddTorque({1, 0, 0});
    Steps(1);
    EXPECT_NEAR(ball->AngularVelocity().x, 0.2f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndPushDynamicOnes) {
    Ground();
    auto* pusher = Object("Pusher", {-2, 0.5f, 0});
    pusher->AddComponent<BoxCollider>();
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->isKinematic = true;
    kin->AddForce({1000, 0, 0});
    auto* ball = Ball("Ball", {0, 0.5f, 0});
    Steps(150);
    // The ball must be asleep before the push, or the rest would say nothing about waking it;
    // hence the 150 steps (3 s) first.
    ASSERT_TRUE(ball->IsSleeping());
    EXPECT_EQ(pusher->transform()->Position(), Vec3(-2, 0.5f, 0));
    kin->SetVelocity({2, 0, 0});
    Steps(50);  // one second at 2 m/s: reaches the sleeping ball and wakes it
    EXPECT_NEAR(pusher->transform()->Position().x, 0, 1e-3f);
    EXPECT_NEAR(pusher->transform()->Position().y, 0.5f, 1e-6f) << "no gravity for kinematic bodies";
    EXPECT_GT(ball->transform()->Position().x, 0.9f) << "pushed out of the way";
    EXPECT_GT(ball->Velocity().x, 0.5f);
}

TEST_F(PhysicsTest, MovePositionSweepsAKinematicBodyToItsTarget) {
    auto* paddle = Object("Paddle", {0, 0, -3});
    paddle->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    auto* kin = paddle->AddComponent<Rigidbody>();
    kin->isKinematic = true;
    auto* ball = Ball("Ball", {0, 0, 0});
    ball->useGravity = false;
    for (int i = 1; i <= 30; ++i) {
        // The paddle's front is 0.1 m ahead of its centre and the ball's near side is at z = -0.5,
        // so they meet at about i = 24, and the remaining steps drive the ball on.
        kin->MovePosition({0, 0, -3 + 0.1f * i});  // 5 m/s
        Steps(1);
    }
    EXPECT_NEAR(paddle->transform()->Position().z, 0, 1e-4f);
    EXPECT_NEAR(kin->Position().z, 0, 1e-4f);
    EXPECT_GT(ball->Velocity().z, 3.f) << "hit by the paddle at 5 m/s";
    // Teleporting it by its transform does not push (no sweep, no velocity).
    auto* resting = Ball("Resting", {10, 0, 0});
    resting->useGravity = false;
    // Puts the paddle's front at z = -0.5, just touching the ball. Taken as motion, 10 m in one
    // step would count as about 500 m/s.
    paddle->transform()->SetPosition({10, 0, -0.6f});
    Steps(1);
    EXPECT_EQ(paddle->transform()->Position(), Vec3(10, 0, -0.6f));
    EXPECT_LT(std::abs(resting->Velocity().z), 1.f);
}

TEST_F(PhysicsTest, MovingADynamicBodysTransformPlacesIt) {
    auto* ball = Ball("Ball", {0, 10, 0});
    Steps(5);
    ball->transform()->SetPosition({3, 20, 0});
    // Placing the body keeps its velocity, here -0.981 m/s from five steps of falling, and the
    // next step adds gravity to that.
    const float vy = ball->Velocity().y;
    Steps(1);
    EXPECT_NEAR(ball->transform()->Position().x, 3, 1e-5f);
    EXPECT_NEAR(ball->transform()->Position().y, 20 + (vy - 9.81f * kStep) * kStep, 1e-4f);
    ball->MovePosition({-1, 5, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform()->Position().x, -1, 1e-5f);
    EXPECT_LT(ball->transform()->Position().y, 5);
}

TEST_F(PhysicsTest, SleepingBodiesStayUntilWokenOrPushed) {
    auto* ball = Ball("Ball", {0, 10, 0});
    Steps(1);
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    const float y = ball->transform()->Position().y;
    Steps(20);
    EXPECT_EQ(ball->transform()->Position().y, y);
    EXPECT_TRUE(ball->IsSleeping());
    // The force points along z, so the drop in y checked below comes from gravity, which acts
    // again once the body is awake.
    ball->AddForce({0, 0, 1}, ForceMode::Force);
    EXPECT_FALSE(ball->IsSleeping()) << "a force wakes the body";
    Steps(1);
    EXPECT_LT(ball->transform()->Position().y, y);
}

TEST_F(PhysicsTest, ABallComesToRestOnTheGroundAndSleeps) {
    Ground();
    auto* ball = Ball("Ball", {0, 2, 0});
    ball->gameObject()->AddComponent<Recorder>();
    Steps(400);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(testsupport::Log(), (std::vector<std::string>{"Ball: collision-enter Ground"}))
        << "bouncing to rest and falling asleep do not end the contact";
}

}  // namespace

namespace {

TEST_F(PhysicsTest, SwitchingKinematicOnHoldsAndOffReleases) {
    auto* ball = Ball("Ball", {0, 10, 0});
    ball->SetVelocity({3, 0, 0});
    Steps(5);
    ball->isKinematic = true;
    Steps(1);
    const Vec3 held = ball->transform()->Position();
    Steps(10);
    EXPECT_EQ(ball->transform()->Position(), held) << "no drift, no gravity";
    ball->isKinematic = false;
    Steps(1);
    EXPECT_LT(ball->transform()->Position().y, held.y);
    // The 3 m/s from before the switch is not given back; it would have moved the ball 0.06 m in
    // this step.
    EXPECT_NEAR(ball->transform()->Position().x, held.x, 1e-6f);
}

}  // namespace
