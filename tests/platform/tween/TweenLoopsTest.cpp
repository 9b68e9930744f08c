/*
 * Checks what looping, pausing, seeking, completing and restarting do to a tween's value and
 * callbacks. A table-driven test pins the value for the three loop types, and the others carry a
 * tween over loop borders and compare its value, log and counts. The time played gives both the
 * loop and the place in it: for a 1 s tween, 1.25 s is a quarter into the second loop, which a
 * yoyo plays backwards.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween {
namespace {

struct LoopCase {
    const char* name;
    LoopType type;
    float at;        // seconds played
    float expected;  // value of a linear 0 -> 10 tween of 1 s, 3 loops
};

// Joins the tween fixture with the parameter interface, so each case gets a fresh manager.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtTime) {
    const LoopCase& c = GetParam();
    float x = 0.f;
    manager.To(&x, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(3, c.type);
    // Four equal steps instead of one. In the 3.5 s cases they are 0.875 s each, so the last one
    // overshoots the end at 3 s and the value must stop there.
    Step(c.at / 4.f, 4);
    EXPECT_NEAR(x, c.expected, 1e-4f);
}

// Yoyo at 1.25 s is a quarter into a backward loop, 10 - 2.5 = 7.5. Incremental at 1.5 s is one
// full loop plus half, 10 + 5 = 15. The lambda turns the name into the test's suffix, so names
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(All, TweenLoops,
                         ::testing::Values(LoopCase{"RestartSecondLoop", LoopType::Restart, 1.25f, 2.5f},
                                           LoopCase{"RestartEnd", LoopType::Restart, 3.5f, 10.f},
                                           LoopCase{"YoyoBackwards", LoopType::Yoyo, 1.25f, 7.5f},
                                           LoopCase{"YoyoForwardAgain", LoopType::Yoyo, 2.25f, 2.5f},
                                           LoopCase{"YoyoOddCountEndsAtEnd", LoopType::Yoyo, 3.5f, 10.f},
                                           LoopCase{"IncrementalSecondLoop", LoopType::Incremental, 1.5f,
                                                    15.f},
                                           LoopCase{"IncrementalEnd", LoopType::Incremental, 3.5f, 30.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EachLoopCompletesAStepAndTheLastCompletesTheTween) {
    float x = 0.f;
    manager.To(&x, 1.f, 1.f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStart(Log("start"))
        .OnStepComplete(Log("step"))
        .OnComplete(Log("complete"))
        .OnKill(Log("kill"));
    Step(0.5f, 4);
    // The last loop reports its step as well, before complete; kill follows because a completed
    // tween is killed by default.
    EXPECT_EQ(log, (Strings{"start", "step", "step", "complete", "kill"}));
    EXPECT_FLOAT_EQ(x, 0.f);  // an even yoyo ends where it started
}

TEST_F(TweenTest, OnUpdateRunsEveryFrameAfterTheValueIsSet) {
    float x = 0.f;
    std::vector<float> seen;
    manager.To(&x, 1.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(x); });
    Step(0.5f, 2);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.f}));
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    float x = 0.f;
    int steps = 0;
    Tween t =
        manager.To(&x, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
            ++steps;
        });
    // 41 steps make 10.25 s: ten loops are done, and the eleventh runs forwards again and is a
    // quarter through.
    Step(0.25f, 41);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 10);
    // The full duration counts the loops, so it is infinite here; passing false gives one loop.
    EXPECT_TRUE(std::isinf(t.Duration()));
    EXPECT_FLOAT_EQ(t.Duration(false), 1.f);
}

// A stalled frame over many short loops skips whole loops but must land on the right phase.
TEST_F(TweenTest, LongFrameOverShortLoopsLandsOnTheRightPhase) {
    float restart = 0.f, yoyo = 0.f;
    manager.To(&restart, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    manager.To(&yoyo, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Step(5.625f);  // 11 loops and a quarter: the 12th loop runs backwards
    EXPECT_NEAR(restart, 2.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 7.5f, 1e-3f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithCallbacks) {
    float x = 0.f, endless = 0.f;
    Tween t =
        manager.To(&x, 4.f, 1.f).SetLoops(3, LoopType::Incremental).SetDelay(5.f).OnComplete(Log("done"));
    manager.To(&endless, 1.f, 1.f).SetEase(Ease::Linear).SetLoops(-1).SetTarget(&endless);
    Step(0.25f);
    // The tween is still in its 5 s delay. Completing skips the rest of it and applies all three
    // incremental loops, 3 * 4 = 12.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 12.f);
    EXPECT_EQ(log, Strings{"done"});
    EXPECT_FALSE(t.IsActive());
    // An endless loop completes at the end of the loop under way.
    EXPECT_EQ(manager.Complete(&endless), 1);
    EXPECT_FLOAT_EQ(endless, 1.f);
    EXPECT_FALSE(manager.IsTweening(&endless));
}

TEST_F(TweenTest, PausedTweensHoldAndResume) {
    float x = 0.f;
    Tween t = manager.To(&x, 1.f, 1.f).SetEase(Ease::Linear);
    Step(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.TogglePause();
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Time spent paused does not count: 0.75 s have passed, but only 0.5 s were played.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, RestartPlaysAgainFromTheStartValues) {
    float x = 0.f;
    int starts = 0;
    Tween t = manager.To(&x, 1.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.5f).OnStart([&] {
        ++starts;
    });
    // 2 s in all, past the 0.5 s delay and the 1 s move.
    Step(0.5f, 4);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept alive by SetAutoKill(false)
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0.f);
    Step(0.75f);  // the delay again, then a quarter
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Passing false leaves out the delay. With it, the next 0.5 s would be spent waiting and x
    // would still be 0.
    t.Restart(false);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(starts, 1);  // OnStart belongs to the first start only
}

TEST_F(TweenTest, GotoShowsATimeAndPauses) {
    float x = 0.f;
    Tween t =
        manager.To(&x, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(Log("done"));
    // 1.25 s is a quarter into the backward loop, so x is 10 - 2.5. Goto leaves the tween paused,
    // and the step after it changes nothing.
    t.Goto(1.25f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    // Passing true lets it play on: 0.5 s plus the 0.25 s step is 0.75 s of the forward loop, the
    // same 7.5 reached on the way up.
    t.Goto(0.5f, true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_TRUE(log.empty());
    // Rewind writes the start value at once and leaves the tween paused.
    t.Rewind();
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FALSE(t.IsPlaying());
}

}  // namespace
}  // namespace tween
