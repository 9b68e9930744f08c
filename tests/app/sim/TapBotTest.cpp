#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sim/TapBot.h"

namespace {

// A block of the still kind (0.34 wide, 0.3 deep) with its middle at (x, z).
sim::BlockView Still(float x, float z) {
    sim::BlockView b;
    b.xMin = x - 0.17f;
    b.xMax = x + 0.17f;
    b.zMin = z - 0.15f;
    b.zMax = z + 0.15f;
    return b;
}

// A moving block sweeping +-0.576 about the course's middle at 0.5 a second.
sim::BlockView Moving(float x, float z, float dir) {
    sim::BlockView b = Still(x, z);
    b.moving = true;
    b.centre = 0;
    b.range = 0.576f;
    b.speed = 0.5f;
    b.dir = dir;
    return b;
}

sim::RunView Ball(float x, float side, std::vector<sim::BlockView> blocks = {}) {
    sim::RunView v;
    v.x = x;
    v.z = 0;
    v.side = side;
    v.sideSpeed = 1;
    v.forward = 1.5f;
    v.halfWidth = 0.85f;
    v.blocks = std::move(blocks);
    return v;
}

TEST(TapBot, TapsOnlyWhenTheBallsPresentCourseRunsIntoSomething) {
    struct Case {
        std::string what;
        sim::RunView view;
        bool tap;
    };
    const std::vector<Case> cases = {
        {"nothing ahead, rolling straight", Ball(0, 0), false},
        {"nothing ahead, drifting left from the middle", Ball(0, -1), false},
        // The boundary is a sixth of a second away: the tap cannot wait.
        {"drifting right close to the right boundary", Ball(0.55f, 1), true},
        {"drifting left close to the left boundary", Ball(-0.55f, -1), true},
        // Met in a third of a second; the first tap of a run sends the ball left, clear of it.
        {"rolling straight at a block", Ball(0, 0, {Still(0, 0.8f)}), true},
        {"rolling straight past a block in the left lane", Ball(0, 0, {Still(-0.5f, 0.8f)}), false},
        // The same block a second away leaves time to tap later.
        {"a block far enough ahead", Ball(0, 0, {Still(0, 1.8f)}), false},
        {"a row already behind the ball", Ball(0, 0, {Still(0, -0.6f)}), false},
    };
    for (const Case& c : cases) {
        sim::TapBot bot(1, 1);
        EXPECT_EQ(bot.Decide(c.view), c.tap) << c.what;
    }
}

TEST(TapBot, ReadsWhereAMovingBlockWillBeNotWhereItIs) {
    // Right now the block stands just clear of the ball's line; sweeping left it is in the way as
    // the ball gets there, sweeping right it is not.
    EXPECT_TRUE(sim::TapBot(1, 1).Decide(Ball(0, 0, {Moving(0.32f, 0.45f, -1)})));
    EXPECT_FALSE(sim::TapBot(1, 1).Decide(Ball(0, 0, {Moving(0.32f, 0.45f, 1)})));
}

TEST(TapBot, ReactionGrowsAsSkillFalls) {
    sim::TapBot sharp(3, 1), slow(3, 0);
    int slowMost = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(sharp.ReactionFrames(), 0);
        const int r = slow.ReactionFrames();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 24);
        slowMost = std::max(slowMost, r);
    }
    EXPECT_GT(slowMost, 12);
}

}  // namespace
