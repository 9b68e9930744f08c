/*
 * Checks control over running tweens: kill, pause, play, restart and complete, through a handle,
 * by target or for the whole manager. Several tests do this from callbacks while an update is
 * under way, where the outcome depends on tweens being updated in the order they were created. A
 * tween made without SetTarget is found by the address of the value it moves. Handles of ended
 * tweens stay usable but have no effect.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween {
namespace {

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    float a = 0.f, b = 0.f, c = 0.f;
    int targetA = 0;
    manager.To(&a, 1.f, 1.f).SetTarget(&targetA).OnKill(Log("killA")).OnComplete(Log("completeA"));
    manager.To(&b, 1.f, 1.f).SetTarget(&targetA).SetEase(Ease::Linear).SetLoops(-1);
    manager.To(&c, 1.f, 1.f);
    Step(0.25f);
    EXPECT_TRUE(manager.IsTweening(&targetA));
    EXPECT_EQ(manager.Kill(&targetA), 2);
    // Both tweens of the target die, but only one has an OnKill. A plain kill does not call
    // OnComplete, so completeA is absent.
    EXPECT_EQ(log, Strings{"killA"});
    const float frozenA = a, frozenB = b, movingC = c;
    Step(0.25f);
    EXPECT_EQ(a, frozenA);
    EXPECT_EQ(b, frozenB);
    EXPECT_GT(c, movingC);
    EXPECT_FALSE(manager.IsTweening(&targetA));
    EXPECT_EQ(manager.Kill(&targetA), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    float x = 0.f;
    manager.To(&x, 3.f, 1.f).SetTarget(&x).OnComplete(Log("complete")).OnKill(Log("kill"));
    Step(0.25f);
    manager.Kill(&x, true);
    EXPECT_FLOAT_EQ(x, 3.f);
    // With true the tween first completes, value and callback included, and only then is killed.
    EXPECT_EQ(log, (Strings{"complete", "kill"}));
}

TEST_F(TweenTest, KillByTargetFromInsideACallbackDuringUpdate) {
    float before = 0.f, self = 0.f, after = 0.f;
    int target = 0;
    // Tweens of the target both before and after the killer in update order.
    manager.To(&before, 1.f, 1.f).SetTarget(&target).SetEase(Ease::Linear);
    manager.To(&self, 1.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        // self reaches 0.5 in the second step, so the kill happens in the middle of that update.
        // In later steps it runs again and finds nothing to kill.
        if (self >= 0.5f) manager.Kill(&target);
    });
    manager.To(&after, 1.f, 1.f).SetTarget(&target).SetEase(Ease::Linear).OnKill(Log("afterKilled"));
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(before, 0.5f);  // moved this frame before the kill
    EXPECT_FLOAT_EQ(after, 0.25f);  // killed before its turn this frame
    EXPECT_EQ(log, Strings{"afterKilled"});
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(before, 0.5f);
    EXPECT_FLOAT_EQ(after, 0.25f);
    EXPECT_FLOAT_EQ(self, 1.f);
}

TEST_F(TweenTest, ATweenCanKillItselfFromItsOwnCallback) {
    float x = 0.f;
    // Declared before the assignment so that the callback can capture it by reference; it holds
    // the real handle by the time the callback runs.
    Tween t;
    t = manager.To(&x, 1.f, 1.f)
            .OnStepComplete([&] { t.Kill(); })
            .OnComplete(Log("complete"))
            .OnKill(Log("kill"));
    Step(0.5f, 3);
    // OnStepComplete comes before OnComplete at the end of the last loop, so killing there means
    // complete is not logged.
    EXPECT_EQ(log, Strings{"kill"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksCanStartNewTweensOnTheSameValue) {
    // The all-direction target: each move starts the next one when it completes.
    float x = 0.f;
    int moves = 0;
    // Captures itself by reference to pass itself on, so it must stay in scope while the manager
    // is being stepped.
    std::function<void()> next = [&] {
        ++moves;
        manager.To(&x, x + 1.f, 0.5f).SetEase(Ease::Linear).OnComplete(next);
    };
    next();
    Step(0.25f, 8);
    // A move takes two steps, so eight steps finish four moves. The first call plus four
    // completions make five, and the fifth move is waiting at x = 4.
    EXPECT_EQ(moves, 5);
    EXPECT_FLOAT_EQ(x, 4.f);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenTest, NewTweenCreatedDuringUpdateStartsNextFrame) {
    float x = 0.f;
    manager.DelayedCall(0.25f, [&] { manager.To(&x, 1.f, 1.f).SetEase(Ease::Linear); });
    // The call comes at the end of its delay, during the update. The new tween gets none of that
    // frame's time, so x moves only with the next step.
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenTest, OldHandlesNeverReachANewTweenInTheSameSlot) {
    float a = 0.f, b = 0.f;
    Tween first = manager.To(&a, 1.f, 0.25f);
    Step(0.25f);
    EXPECT_FALSE(first.IsActive());
    Tween second = manager.To(&b, 1.f, 1.f);
    first.Kill();
    first.Pause();
    // If this reached the tween now in the slot, its duration would be 5 s instead of 1.
    first.SetLoops(5);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(second.Duration(), 1.f);
    EXPECT_FALSE(first == second);
    // A handle that was never given a tween accepts calls too, and reports zero for its time.
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FLOAT_EQ(none.Elapsed(), 0.f);
}

TEST_F(TweenTest, PausePlayAndRestartByTarget) {
    float x = 0.f;
    manager.To(&x, 1.f, 1.f).SetEase(Ease::Linear);
    EXPECT_EQ(manager.Pause(&x), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.f);
    manager.Play(&x);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    manager.Restart(&x);
    EXPECT_FLOAT_EQ(x, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    // A null target matches no tween.
    EXPECT_EQ(manager.Pause(nullptr), 0);
}

TEST_F(TweenTest, KillAllCanCompleteEverything) {
    float a = 0.f, b = 0.f;
    manager.To(&a, 2.f, 1.f);
    manager.To(&b, 3.f, 1.f).SetDelay(1.f);
    // No step has run, and b is still to wait out its delay; both are counted and both jump to
    // their ends.
    EXPECT_EQ(manager.KillAll(true), 2);
    EXPECT_FLOAT_EQ(a, 2.f);
    EXPECT_FLOAT_EQ(b, 3.f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, SetterThatKillsEverythingIsSafe) {
    float x = 0.f;
    manager.To([&] { return x; },
               [&](float v) {
                   x = v;
                   manager.KillAll();
               },
               1.f, 1.f);
    float y = 0.f;
    manager.To(&y, 1.f, 1.f);
    Step(0.25f);
    // The setter kills its own tween while being called from it, and the tween of y before its
    // turn, so y is never written.
    EXPECT_EQ(manager.ActiveCount(), 0);
    EXPECT_FLOAT_EQ(y, 0.f);
}

TEST_F(TweenTest, DestroyingTheManagerCallsNothingBack) {
    bool called = false;
    {
        TweenManager local;
        float x = 0.f;
        // x is declared after local and therefore destroyed first. When the manager's destructor
        // runs, the tween is unfinished and its value is gone, so it must neither write the value
        // nor call OnKill.
        local.To(&x, 1.f, 1.f).OnKill([&] { called = true; });
        local.Update(0.1f, 0.1f);
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tween
