/*
 * Checks how FreekickTargetManager sizes, places and moves a target in the goal mouth. ResetMode
 * starts a new target: the time played, taken from GameData::gameStartTime, gives its size through
 * the scale curve and decides whether it stands still, runs along one axis or circles. The allowed
 * area depends on the target's size, so SetBound has to follow a change of scale. A running target
 * moves on with each frame until StopTarget or HideTarget ends it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/freekick/FreekickTargetManager.h"
#include "game/freekick/KickTypes.h"
#include "game/match/GameData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class TargetManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // GameData is static, so a start time left by one test would change the next one's target;
        // TearDown clears it again.
        GameData::ResetAll();
        RegisterKickTypes();
        engine::Random::InitState(7);
        engine->BeginBatch();
        target = GameObject::Create("target");
        manager = GameObject::Create("targetManager")->AddComponent<FreekickTargetManager>();
        manager->targetObj.Reset(target);
        // The size falls from 1 at the start to 0.5 at 60 s, so a target set after 30 s has size
        // 0.75.
        manager->targetScaleCurve = engine::AnimationCurve::Linear(0, 1, 60, 0.5f);
        manager->SetTargetSpeed(2);
        engine->EndBatch();
    }
    void TearDown() override {
        GameData::ResetAll();
        EngineTest::TearDown();
    }
    // Play began `seconds` ago.
    void PlayedFor(float seconds) { GameData::gameStartTime = engine::Time::GameTime() - seconds; }
    Vec3 Local() const { return target->transform()->LocalPosition(); }

    GameObject* target = nullptr;
    FreekickTargetManager* manager = nullptr;
};

TEST_F(TargetManagerTest, BoundKeepsTheWholeTargetInsideTheGoalMouth) {
    target->transform()->SetLocalScale(Vec3(1));
    manager->SetBound();
    // The four values are lowest x, lowest y, highest x and highest y for the target's centre.
    // Size 1 takes 0.5 off each side of an opening from -3.6 to 3.6 and 0 to 2.4, which leaves
    // -3.1 to 3.1 and 0.5 to 1.9.
    const engine::Vec4 b = manager->Bound();
    EXPECT_FLOAT_EQ(b.x, -3.1f);
    EXPECT_FLOAT_EQ(b.y, 0.5f);
    EXPECT_FLOAT_EQ(b.z, 3.1f);
    EXPECT_FLOAT_EQ(b.w, 1.9f);
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = manager->GetRandomPos();
        ASSERT_TRUE(p.x >= -3.1f && p.x <= 3.1f && p.y >= 0.5f && p.y <= 1.9f && p.z == 0)
            << p.x << "," << p.y;
    }
}

TEST_F(TargetManagerTest, HitValueByDistanceFromTheCentreInTheGoalPlane) {
    target->transform()->SetLocalScale(Vec3(1));
    target->transform()->SetPosition(Vec3(1, 1.2f, 52.6f));
    struct Case {
        Vec3 goal;
        int hit;
    };
    // Depth (z) does not count: a ball caught behind the line is measured in the goal plane.
    for (const Case& c : {Case{{1.2f, 1.2f, 53.f}, 2}, Case{{1, 0.8f, 52.6f}, 1}, Case{{1.5f, 1.2f, 52.f}, 0},
                          Case{{-2, 1.2f, 52.6f}, 0}}) {
        SCOPED_TRACE(c.goal.x);
        EXPECT_EQ(manager->GetTargetHit(c.goal), c.hit);
    }
}

TEST_F(TargetManagerTest, MovementFollowsTheTimePlayed) {
    struct Case {
        float played;
        bool started;
        bool moving;
    };
    // 19 and 39.9 sit just below the two thresholds, 20 and 40 exactly on them, so both limits
    // must be inclusive.
    for (const Case& c : {Case{0, false, false}, Case{19, true, false}, Case{20, true, true},
                          Case{39.9f, true, true}, Case{40, true, true}}) {
        SCOPED_TRACE(c.played);
        if (c.started)
            PlayedFor(c.played);
        else
            GameData::gameStartTime = 0;
        // A start time of 0 stands for play that has not begun, which counts as no time played.
        manager->ResetMode();
        EXPECT_TRUE(target->ActiveSelf());
        EXPECT_EQ(manager->IsMoving(), c.moving);
        if (!c.moving)
            EXPECT_EQ(manager->Mode(), TargetMode::Fix);
        else if (c.played >= 40)
            EXPECT_EQ(manager->Mode(), TargetMode::MoveAllDirection);
        else
            EXPECT_TRUE(manager->Mode() == TargetMode::MoveHorizontal ||
                        manager->Mode() == TargetMode::MoveVertical);
    }
}

TEST_F(TargetManagerTest, SizeFollowsTheCurveAndTheFirstTargetTakesItsStartingSize) {
    // These 15 s of engine time must not count. Taken as time played they would shrink the first
    // target to 0.875.
    Frames(30, 0.5f);  // menus took a while before the first kick
    GameData::gameStartTime = 0;
    manager->ResetMode();
    EXPECT_FLOAT_EQ(target->transform()->LocalScale().x, 1.f);
    PlayedFor(30);
    manager->ResetMode();
    EXPECT_FLOAT_EQ(target->transform()->LocalScale().x, 0.75f);
    // Half of 0.75 is 0.375, so the left limit moves out from -3.1 to -3.225.
    EXPECT_FLOAT_EQ(manager->Bound().x, 0.375f - 3.6f) << "the bound follows the new size";
}

TEST_F(TargetManagerTest, SideToSideRunStaysOnItsAxisAndComesBack) {
    // 25 s lies between the two thresholds, where the target runs along one axis and the axis is
    // drawn at random.
    PlayedFor(25);
    // Draw until both movement kinds have been seen, each checked over one full loop.
    bool seen[2] = {false, false};
    for (int attempt = 0; attempt < 40 && !(seen[0] && seen[1]); ++attempt) {
        manager->ResetMode();
        // Used as an index into the position: 0 is x, 1 is y, and 1 - axis is the one that must
        // not change.
        const int axis = manager->Mode() == TargetMode::MoveVertical ? 1 : 0;
        seen[axis] = true;
        const Vec3 start = Local();
        const engine::Vec4 b = manager->Bound();
        const float lo = axis == 0 ? b.x : b.y, hi = axis == 0 ? b.z : b.w;
        // One loop is the span twice over at 2 units a second.
        const float loop = 2 * (hi - lo) / 2;
        float reachedLo = 1e9f, reachedHi = -1e9f, nearestStartAtLoopEnd = 1e9f;
        const int frames = static_cast<int>(std::ceil(loop / 0.02f));
        // Runs five frames past the computed end. With the five before it they form a window
        // around the loop's end, since no frame has to land exactly on the starting place.
        for (int i = 0; i < frames + 5; ++i) {
            Frames(1, 0.02f);
            const Vec3 p = Local();
            ASSERT_NEAR(p[1 - axis], start[1 - axis], 1e-4f) << "moves along one axis only";
            ASSERT_GE(p[axis], lo - 1e-3f);
            ASSERT_LE(p[axis], hi + 1e-3f);
            reachedLo = std::min(reachedLo, p[axis]);
            reachedHi = std::max(reachedHi, p[axis]);
            if (i >= frames - 5)
                nearestStartAtLoopEnd = std::min(nearestStartAtLoopEnd, std::fabs(p[axis] - start[axis]));
        }
        // The range checks above would also pass for a target that hardly moves; reaching both
        // limits proves the full span is used.
        EXPECT_NEAR(reachedLo, lo, 0.02f);
        EXPECT_NEAR(reachedHi, hi, 0.02f);
        // The run passes its starting place at full speed (eased in, then eased out): within one
        // frame's travel, about 0.063 at 2 units a second.
        EXPECT_LT(nearestStartAtLoopEnd, 0.07f) << "a loop ends where it began";
        EXPECT_TRUE(manager->IsMoving()) << "the loop goes on";
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(TargetManagerTest, CirclingRunVisitsBottomRightTopLeftInTurn) {
    // 45 s is past the second threshold, so the target circles.
    PlayedFor(45);
    manager->ResetMode();
    const engine::Vec4 b = manager->Bound();
    // Each leg is at most the goal's diagonal long; after each, the target sits on the next edge.
    auto onEdge = [&](int edge) {
        const Vec3 p = Local();
        switch (edge) {
            case 0:
                return std::fabs(p.y - b.y) < 1e-3f;
            case 1:
                return std::fabs(p.x - b.z) < 1e-3f;
            case 2:
                return std::fabs(p.y - b.w) < 1e-3f;
            default:
                return std::fabs(p.x - b.x) < 1e-3f;
        }
    };
    // The second 0 at the end shows that the round closes and goes on from the left edge to the
    // bottom.
    for (int edge : {0, 1, 2, 3, 0}) {
        bool arrived = false;
        // 400 frames are 8 s. At 45 s played the diagonal is about 6.8 units, or 3.4 s at speed 2,
        // so a target that is moving has ample time.
        for (int i = 0; i < 400 && !arrived; ++i) {
            Frames(1, 0.02f);
            arrived = onEdge(edge);
        }
        EXPECT_TRUE(arrived) << "edge " << edge;
        Frames(1, 0.02f);  // the next leg starts
    }
    manager->StopTarget();
    const Vec3 stopped = Local();
    Frames(20, 0.02f);
    EXPECT_EQ(Local(), stopped) << "a stopped target stays where the ball found it";
}

TEST_F(TargetManagerTest, PerimeterDrawCoversEveryEdge) {
    target->transform()->SetLocalScale(Vec3(1));
    manager->SetBound();
    int perEdge[4] = {};
    for (int i = 0; i < 400; ++i) {
        // With -1 the draw is not tied to one edge. Points must lie on the outline, and a corner
        // is counted for the edge tested first.
        const Vec3 p = manager->GetRandomPosOutter(-1);
        if (std::fabs(p.y - 0.5f) < 1e-5f)
            ++perEdge[0];
        else if (std::fabs(p.x - 3.1f) < 1e-5f)
            ++perEdge[1];
        else if (std::fabs(p.y - 1.9f) < 1e-5f)
            ++perEdge[2];
        else if (std::fabs(p.x + 3.1f) < 1e-5f)
            ++perEdge[3];
        else
            ADD_FAILURE() << "off the bound's outline: " << p.x << "," << p.y;
    }
    // The long edges are 6.2, the short ones 1.4: each long edge gets far more draws.
    EXPECT_GT(perEdge[0], perEdge[1] * 2);
    EXPECT_GT(perEdge[2], perEdge[3] * 2);
    EXPECT_GT(perEdge[1], 0);
    EXPECT_GT(perEdge[3], 0);
}

TEST_F(TargetManagerTest, HiddenTargetStopsMoving) {
    PlayedFor(30);
    manager->ResetMode();
    ASSERT_TRUE(manager->IsMoving());
    // Hiding has to end the run as well; the test makes sure the target was moving first, so that
    // the last check means something.
    manager->HideTarget();
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_FALSE(manager->IsMoving());
}

}  // namespace
