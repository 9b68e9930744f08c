#include <gtest/gtest.h>

#include <cmath>

#include "game/freekick/BallFlightMath.h"

namespace {

using engine::Vec3;
using kick::BallLaunch;
using kick::ComputeBallLaunch;

constexpr float kG = -9.81f;

struct LaunchCase {
    float spin;
    int steps;
    float curvePow;
    Vec3 velocity;
};

// The free kick from 22.6 in front of the goal line, aimed 2 right of the middle at crossbar
// height less a bit, at 60 km/h.
TEST(BallFlightMath, WorkedKickMatchesTheModel) {
    const Vec3 start(0, 0.11f, 30), target(2, 1, 52.6f);
    const BallLaunch straight = ComputeBallLaunch(start, target, 60, 0, 0.11f, kG);
    EXPECT_NEAR(straight.maxYPos, 2.294f, 0.01f);
    EXPECT_NEAR(straight.velocity.y, 6.547f, 0.01f);
    EXPECT_NEAR(straight.totalFlightTime, 1.181f, 0.01f);

    for (const LaunchCase& c : {LaunchCase{0, 59, 0.f, Vec3(1.70f, 6.55f, 19.23f)},
                                LaunchCase{10, 57, -6.20f, Vec3(5.04f, 6.44f, 18.75f)}}) {
        SCOPED_TRACE(c.spin);
        const BallLaunch l = ComputeBallLaunch(start, target, 60, c.spin, 0.11f, kG);
        EXPECT_EQ(l.steps, c.steps);
        EXPECT_NEAR(l.curvePow, c.curvePow, 0.01f);
        EXPECT_NEAR(l.velocity.x, c.velocity.x, 0.01f);
        EXPECT_NEAR(l.velocity.y, c.velocity.y, 0.01f);
        EXPECT_NEAR(l.velocity.z, c.velocity.z, 0.01f);
    }
}

TEST(BallFlightMath, ZeroSpinFliesInTheVerticalPlaneThroughTheTarget) {
    const Vec3 start(-3, 0.11f, 28), target(2.5f, 0.6f, 52.6f);
    const BallLaunch l = ComputeBallLaunch(start, target, 70, 0, 0.11f, kG);
    EXPECT_EQ(l.curvePow, 0.f);
    const Vec3 ground = target - start;
    // The horizontal velocity is parallel to the ground line from the ball to the target.
    EXPECT_NEAR(l.velocity.x * ground.z - l.velocity.z * ground.x, 0.f, 1e-3f);
    EXPECT_GT(l.velocity.z, 0);
}

TEST(BallFlightMath, PositiveSpinStartsRightAndBendsLeft) {
    const BallLaunch l = ComputeBallLaunch(Vec3(0, 0.11f, 30), Vec3(0, 1, 52.6f), 60, 15, 0.11f, kG);
    EXPECT_GT(l.velocity.x, 0) << "starts to the right of a target straight ahead";
    EXPECT_LT(l.curvePow, 0) << "the force pushes towards the ball's left";
    const BallLaunch mirrored = ComputeBallLaunch(Vec3(0, 0.11f, 30), Vec3(0, 1, 52.6f), 60, -15, 0.11f, kG);
    EXPECT_NEAR(mirrored.velocity.x, -l.velocity.x, 1e-4f);
    EXPECT_NEAR(mirrored.curvePow, -l.curvePow, 1e-4f);
}

TEST(BallFlightMath, WeakKickForTheDistanceFallsShort) {
    // 25 away at 30 km/h would take 3 s: the flight is capped at 1.8 s and 15 of range.
    const BallLaunch l = ComputeBallLaunch(Vec3(0, 0.11f, 0), Vec3(0, 0.5f, 25), 30, 0, 0, kG);
    const float horizontal = std::hypot(l.velocity.x, l.velocity.z);
    EXPECT_NEAR(horizontal * l.totalFlightTime, 15.f, 1e-3f);
    EXPECT_NEAR(l.maxYPos, -0.125f * 1.8f * 1.8f * kG, 1e-3f);
}

TEST(BallFlightMath, LowTargetsLandAtTenCentimetresAndTheApexStaysAboveThem) {
    // Short and fast: the throw apex (about 0.14) is below landing + 0.1, so the apex is lifted.
    const BallLaunch l = ComputeBallLaunch(Vec3(0, 0.11f, 0), Vec3(0, 0.02f, 5), 100, 0, 0, kG);
    EXPECT_NEAR(l.maxYPos, 0.2f, 1e-5f) << "a target at 0.02 counts as 0.1 high";
    // Falling from the apex to 0.1 takes sqrt(2 * 0.1 / 9.81) seconds.
    EXPECT_NEAR(l.totalFlightTime - l.timeToMax, std::sqrt(0.2f / 9.81f), 1e-4f);
}

TEST(BallFlightMath, KeeperDistanceToTheLineOfTheKick) {
    // Ball at the origin kicking straight along z; the keeper 1.5 to the side of that line.
    kick::KeeperLine aside = kick::KeeperDistanceToPath(Vec3(1.5f, 0, 20), Vec3(0, 0.11f, 0), Vec3(0, 1, 25));
    EXPECT_NEAR(aside.lenH, 1.5f, 1e-3f);
    EXPECT_NEAR(aside.lenC, 25.f, 1e-4f);
    // Standing on the line: no triangle, distance 0.
    EXPECT_EQ(kick::KeeperDistanceToPath(Vec3(0, 0, 20), Vec3(0, 0, 0), Vec3(0, 0, 25)).lenH, 0.f);
    // Behind the target on the line's extension: no triangle either.
    EXPECT_EQ(kick::KeeperDistanceToPath(Vec3(0, 0, 30), Vec3(0, 0, 0), Vec3(0, 0, 25)).lenH, 0.f);
}

}  // namespace
