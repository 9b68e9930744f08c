// The keeper's dive plan: height classes, direction, timing, and the chances of being fooled by the
// spin and of being late, measured over many draws of the shared random stream.
#include <gtest/gtest.h>

#include <string>

#include "game/freekick/KeeperDivePlan.h"
#include "platform/engine/Random.h"

namespace {

using engine::Vec3;

// A keeper on the goal line facing the ball (so his right hand points to world -x), and a kick
// whose straight path passes `move` from him on the side given by the angle.
KeeperDiveInput Kick(float targetX, float targetY, float move, float spin = 0, float sideAngle = 10) {
    KeeperDiveInput in;
    in.sideAngle = sideAngle;
    in.move = move;
    in.spin = spin;
    in.target = Vec3(targetX, targetY, 52.6f);
    in.flightTime = 1.1f;
    in.keeperPosition = Vec3(0, 0, 52);
    in.keeperRight = Vec3(-1, 0, 0);
    // Zero strength makes the chance of lateness 0 / (0 + 1) = 0, so hit times come out exact
    // unless a test sets a strength of its own.
    in.kickStrength = 0;
    in.keeperLevel = 1;
    return in;
}

// A dive's name joins a height class to a side, and a dive in place has no side. Each row gives
// the target height, the distance he must move and the side angle, then the expected name and
// extra height.
TEST(KeeperDivePlan, HeightClassesAndDirectionsGiveTheNineDives) {
    struct Case {
        float y, move, side;
        const char* name;
        float addHeight;
    };
    // Targets at 0.7 and below are "down", 0.9 and 1.0 are "mid", and 1.2 and above are "up"; only
    // the "up" rows add height. The rows with 0.31 and 0.3 pin the sideways limit, as a move of
    // exactly 0.3 still counts as staying in place. "Right" goes with a positive side angle, which
    // leads to world +x.
    const Case cases[] = {
        {2.3f, 0, 10, "up", 0.5f},        {1.2f, 0, 10, "up", 0.2f},        {3.0f, 0, 10, "up", 0.7f},
        {1.8f, 0, 10, "up", 0.4f},        {1.9f, 0, 10, "up", 0.1f},        {0.9f, 0, 10, "mid", 0},
        {1.0f, 0, 10, "mid", 0},          {0.7f, 0, 10, "down", 0},         {0.5f, 0, 10, "down", 0},
        {0.5f, 0.8f, 10, "downRight", 0}, {0.5f, 0.8f, -10, "downLeft", 0}, {0.9f, 0.31f, 10, "midRight", 0},
        {0.9f, 0.3f, 10, "mid", 0},       {1.2f, 2, -10, "upLeft", 0.2f},   {2.3f, 2, 10, "upRight", 0.5f},
    };
    for (const Case& c : cases) {
        // Seeding for each row keeps its result independent of how many draws the rows before it
        // used.
        engine::Random::InitState(1);
        const KeeperDivePlan plan = KeeperDive::Plan(Kick(1, c.y, c.move, 0, c.side));
        EXPECT_EQ(plan.animName, c.name) << "y " << c.y << " move " << c.move << " side " << c.side;
        EXPECT_NEAR(plan.addHeight, c.addHeight, 1e-5f) << "y " << c.y;
    }
}

// With no movement the target's x of 2.5 is ignored and he ends on his own position, at z 52 and
// not at the target's 52.6. The hit time is the flight time less 0.5, the lead of a short dive.
TEST(KeeperDivePlan, AKickThroughHimIsADiveInPlace) {
    engine::Random::InitState(2);
    KeeperDiveInput in = Kick(2.5f, 0.9f, 0);
    const KeeperDivePlan plan = KeeperDive::Plan(in);
    EXPECT_EQ(plan.moveDis, 0.f);
    EXPECT_FALSE(plan.moving);
    EXPECT_EQ(plan.endPosition, in.keeperPosition);
    EXPECT_FLOAT_EQ(plan.hitTime, 1.1f - 0.5f);
}

TEST(KeeperDivePlan, LongDivesStartEarlierAndReachLess) {
    engine::Random::InitState(3);
    KeeperDivePlan high = KeeperDive::Plan(Kick(2, 1.2f, 1.5f));
    EXPECT_FLOAT_EQ(high.moveDis, 0.8f);
    EXPECT_NEAR(high.hitTime, 0.5f, 1e-6f);
    KeeperDivePlan low = KeeperDive::Plan(Kick(2, 0.5f, 1.5f, 0, -10));
    EXPECT_FLOAT_EQ(low.moveDis, -0.8f);
    EXPECT_NEAR(low.hitTime, 0.4f, 1e-6f);
    KeeperDivePlan shortDive = KeeperDive::Plan(Kick(2, 0.5f, 0.9f));
    EXPECT_FLOAT_EQ(shortDive.moveDis, 0.9f);
    EXPECT_NEAR(shortDive.hitTime, 0.6f, 1e-6f);
}

// The end takes x from the target, limited to 3.6 either way for the higher dive and 2.4 for the
// low one, and z from the target, while y stays on the ground. A target at x 5 thus ends at 3.6,
// and one at 1.5 is within reach and is met exactly.
TEST(KeeperDivePlan, EndPositionFollowsTheTargetWithinHisReach) {
    engine::Random::InitState(4);
    EXPECT_EQ(KeeperDive::Plan(Kick(5, 1.2f, 2)).endPosition, Vec3(3.6f, 0, 52.6f));
    EXPECT_EQ(KeeperDive::Plan(Kick(-5, 1.2f, 2, 0, -10)).endPosition, Vec3(-3.6f, 0, 52.6f));
    EXPECT_EQ(KeeperDive::Plan(Kick(3, 0.5f, 2)).endPosition, Vec3(2.4f, 0, 52.6f)) << "a low dive covers less";
    EXPECT_EQ(KeeperDive::Plan(Kick(1.5f, 0.9f, 1)).endPosition, Vec3(1.5f, 0, 52.6f));
}

TEST(KeeperDivePlan, SpinPullsTheDiveTowardsWhereTheBallStarts) {
    engine::Random::InitState(5);
    // spin 30 alone: 30 * 30 * 0.00066 = 0.594, enough to leave his place
    const KeeperDivePlan plan = KeeperDive::Plan(Kick(1, 0.9f, 0, 30));
    // The move itself is 0, so the whole 0.594 comes from the spin. It passes the 0.3 limit, which
    // turns "mid" into "midRight".
    EXPECT_NEAR(plan.moveDis, 0.594f, 1e-5f);
    EXPECT_EQ(plan.animName, "midRight");
    EXPECT_FALSE(plan.fooled) << "a positive movement cannot be fooled by a positive spin";
}

// Counts fooled dives over many kicks whose spin bends back across the planned movement.
int FooledIn(int draws, float spin, float sideAngle, float move = 1.5f) {
    // The seed is set once per call and not per kick: the kicks draw different numbers, yet the
    // same arguments give the same count on each run.
    engine::Random::InitState(77);
    int fooled = 0;
    for (int i = 0; i < draws; ++i) fooled += KeeperDive::Plan(Kick(-2, 0.9f, move, spin, sideAngle)).fooled;
    return fooled;
}

// The threshold is a percentage: the spin's size plus 10 once it is above 15 and its sign opposes
// the movement, otherwise 0. Spin 30 against a negative movement gives 40, and -40 against a
// positive one gives 50.
TEST(KeeperDivePlan, DeceptionChanceGrowsWithTheSpinAboveFifteen) {
    EXPECT_FLOAT_EQ(KeeperDive::DeceptionThreshold(30, -1), 40);
    EXPECT_FLOAT_EQ(KeeperDive::DeceptionThreshold(-30, 1), 40);
    EXPECT_FLOAT_EQ(KeeperDive::DeceptionThreshold(15, -1), 0);
    EXPECT_FLOAT_EQ(KeeperDive::DeceptionThreshold(30, 1), 0);
    EXPECT_FLOAT_EQ(KeeperDive::DeceptionThreshold(-40, 0.5f), 50);

    // With 20000 draws the standard deviation of a 40 % share is about 0.0035, so the tolerance of
    // 0.015 is more than four of them.
    const int n = 20000;
    EXPECT_NEAR(FooledIn(n, 30, -10) / double(n), 0.40, 0.015);
    EXPECT_NEAR(FooledIn(n, -30, 10) / double(n), 0.40, 0.015);
    // Spin 60 pulls by 60 * 60 * 0.00066 = 2.376. A move of 3 to the negative side leaves -0.624,
    // still against the spin, so he can be fooled; a move of 1.5 ends at +0.876, on the spin's own
    // side, where the threshold is 0.
    EXPECT_NEAR(FooledIn(n, 60, -10, 3) / double(n), 0.70, 0.015);
    EXPECT_EQ(FooledIn(n, 60, -10, 1.5f), 0) << "so much spin pulls the dive to the ball's side already";
    EXPECT_EQ(FooledIn(n, 15, -10), 0);
    EXPECT_EQ(FooledIn(n, -15, 10), 0);
}

TEST(KeeperDivePlan, AFooledKeeperStepsOneTheWrongWay) {
    engine::Random::InitState(8);
    // Being fooled is a matter of chance, so the loop kicks until it happens once. The kicks
    // before that check the honest dive, which ends on the target.
    for (int i = 0; i < 200; ++i) {
        KeeperDiveInput in = Kick(-2, 0.9f, 1.5f, 30, -10);
        const KeeperDivePlan plan = KeeperDive::Plan(in);
        if (!plan.fooled) {
            EXPECT_LT(plan.moveDis, 0);
            EXPECT_EQ(plan.endPosition, Vec3(-2, 0, 52.6f));
            continue;
        }
        // reversed to the positive side: one step to his left, which is world +x facing the ball
        EXPECT_GT(plan.moveDis, 0);
        EXPECT_EQ(plan.animName, "midRight");
        // The step is taken from his own position, so z stays 52 and the target plays no part.
        EXPECT_EQ(plan.endPosition, in.keeperPosition + Vec3(1, 0, 0));
        return;
    }
    FAIL() << "no fooled dive in 200 kicks at a 40 % chance";
}

// The chance is c / (c + level), for example 3 / (3 + 9) = 0.25. The row with both at zero expects
// 0, so the plan must cope with a sum of zero.
TEST(KeeperDivePlan, LatenessChanceIsStrengthOverStrengthPlusLevel) {
    struct Case {
        int c, level;
        double chance;
    };
    const Case cases[] = {{0, 1, 0.0}, {9, 1, 0.9}, {1, 1, 0.5}, {3, 9, 0.25}, {0, 0, 0.0}};
    for (const Case& k : cases) {
        engine::Random::InitState(99);
        const int n = 20000;
        int late = 0;
        // Both start outside the expected delays of 0.05 to 0.3, so the first late dive replaces
        // them.
        float minDelay = 1, maxDelay = 0;
        for (int i = 0; i < n; ++i) {
            KeeperDiveInput in = Kick(1, 0.9f, 0);
            in.kickStrength = k.c;
            in.keeperLevel = k.level;
            const KeeperDivePlan plan = KeeperDive::Plan(in);
            if (!plan.late) {
                // A dive that is not late keeps the plain 1.1 - 0.5; lateness only ever adds to
                // this.
                EXPECT_FLOAT_EQ(plan.hitTime, 0.6f);
                continue;
            }
            ++late;
            minDelay = std::min(minDelay, plan.hitTime - 0.6f);
            maxDelay = std::max(maxDelay, plan.hitTime - 0.6f);
        }
        EXPECT_NEAR(late / double(n), k.chance, 0.015) << "c " << k.c << " L " << k.level;
        // Rows with no chance of lateness leave the two limits at their starting values, and 0 - 1
        // would fail the spread check.
        if (late > 100) {
            EXPECT_GE(minDelay, 0.05f - 1e-5f);
            EXPECT_LE(maxDelay, 0.3f + 1e-5f);
            EXPECT_GT(maxDelay - minDelay, 0.2f) << "the delay spreads over its range";
        }
    }
}

// A single turn of 360 is added or taken away, so 540 becomes 180, and 180 itself is left alone.
// Angles further out than 540 would still be out of range afterwards.
TEST(KeeperDivePlan, CalcAngle180WrapsOnce) {
    EXPECT_FLOAT_EQ(KeeperDive::CalcAngle180(190), -170);
    EXPECT_FLOAT_EQ(KeeperDive::CalcAngle180(-190), 170);
    EXPECT_FLOAT_EQ(KeeperDive::CalcAngle180(180), 180);
    EXPECT_FLOAT_EQ(KeeperDive::CalcAngle180(540), 180) << "only once";
}

}  // namespace
