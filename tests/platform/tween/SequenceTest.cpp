/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them as a
 * unit. The tests build sequences through the fixture's manager, advance the clock with Step, and
 * compare the animated floats and the callback log with values worked out by hand. Step times add
 * up within a test, so an expectation depends on the steps before it. The log keeps firing order,
 * which is why it is compared as a whole list.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween {
namespace {

class SequenceTest : public TweenTest {
  protected:
    // Linear makes an expected value a plain fraction of the time played; with the OutQuad default
    // a 0 to 1 tween would already show 0.75 at half time.
    SequenceTest() { manager.SetDefaultEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereTheLastLeftOff) {
    float x = 0.f;
    Sequence s = manager.CreateSequence();
    // The second tween must read its start value when its turn comes. x is 0 when the tween is
    // created, so an early read would make it a move from 0 to 0, and x would be 0 instead of 5 at
    // 1.5 s.
    s.Append(manager.To(&x, 10.f, 1.f)).Append(manager.To(&x, 0.f, 1.f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 5.f);  // halfway back down
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.f);
    // Without SetAutoKill(false) a finished sequence is killed in the step that reaches its end.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceTweensOnTheTimeline) {
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&a, 1.f, 1.f))
        .Join(manager.To(&b, 1.f, 0.5f))  // alongside a
        .Insert(1.5f, manager.To(&c, 1.f, 1.f))
        .Prepend(manager.To(&d, 1.f, 1.f));  // everything else moves 1 s later
    // After the prepend d runs from 0 to 1 s, a from 1 to 2, b from 1 to 1.5 and c from 2.5 to
    // 3.5, so the end of c sets the length.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.f);
    Step(0.75f);  // 1.25 s
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.f);
    Step(1.75f);  // 3 s
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireInTimelineOrder) {
    float x = 0.f;
    Sequence s = manager.CreateSequence();
    s.AppendCallback(Log("begin"))
        .Append(manager.To(&x, 1.f, 1.f).OnComplete(Log("moved")))
        .AppendInterval(0.5f)
        .AppendCallback(Log("afterGap"))
        .InsertCallback(0.25f, Log("quarter"))
        .PrependInterval(0.5f)
        .PrependCallback(Log("veryFirst"))
        .OnComplete(Log("sequenceDone"));
    // Final times: veryFirst 0 s, begin 0.5, quarter 0.75, moved 1.5, afterGap 2. Callbacks take
    // no time, so the length is 0.5 + 1 + 0.5.
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Step(0.25f);
    EXPECT_EQ(log, Strings{"veryFirst"});
    EXPECT_FLOAT_EQ(x, 0.f);  // still in the prepended interval
    Step(0.5f);
    // The clock stands at 0.75 s, exactly on quarter: a callback fires in the step that reaches
    // its time, not in the one after.
    EXPECT_EQ(log, (Strings{"veryFirst", "begin", "quarter"}));
    Step(0.75f);  // 1.5 s: move done, in the gap
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(log.back(), "moved");
    Step(0.5f);
    // afterGap sits on the very end of the timeline and must still come before the sequence's own
    // OnComplete.
    EXPECT_EQ(log, (Strings{"veryFirst", "begin", "quarter", "moved", "afterGap", "sequenceDone"}));
}

TEST_F(SequenceTest, OneLongFrameStillRunsEverythingInOrder) {
    // Scale the score down, swap what it shows, scale it back: the swap must happen between.
    float scaleY = 1.f;
    std::vector<float> scaleAtSwap;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&scaleY, 0.f, 0.2f))
        .AppendCallback([&] { scaleAtSwap.push_back(scaleY); })
        .Append(manager.To(&scaleY, 1.f, 0.2f));
    // This single step covers the whole 0.4 s timeline. The first tween has to write its end value
    // before the callback runs, and the second may not write until after it, or the callback would
    // not see 0.
    Step(1.f);
    EXPECT_EQ(scaleAtSwap, std::vector<float>{0.f});
    EXPECT_FLOAT_EQ(scaleY, 1.f);
}

TEST_F(SequenceTest, DelaysOfChildrenArePartOfTheirSlot) {
    float x = 0.f, y = 0.f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&x, 1.f, 1.f).SetDelay(0.5f)).Append(manager.To(&y, 1.f, 1.f));
    // x takes up 0.5 s of delay plus 1 s of movement, so y starts at 1.5 s and has played 0.25 s
    // when the clock reaches 1.75.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    Step(1.f);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    float x = 0.f, y = 0.f;
    Sequence inner = manager.CreateSequence();
    inner.AppendCallback(Log("innerStart")).Append(manager.To(&y, 1.f, 1.f)).AppendCallback(Log("innerEnd"));
    Sequence outer = manager.CreateSequence();
    outer.Append(manager.To(&x, 1.f, 1.f)).Append(inner).AppendCallback(Log("outerEnd"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.f);
    EXPECT_TRUE(inner.IsNested());
    Step(0.75f);
    // innerStart is at time 0 of the inner sequence, which is 1 s on the outer timeline, so
    // nothing has fired at 0.75 s.
    EXPECT_TRUE(log.empty());
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_EQ(log, Strings{"innerStart"});
    Step(1.f);
    EXPECT_EQ(log, (Strings{"innerStart", "innerEnd", "outerEnd"}));
    // The inner sequence ends together with its parent, and its handle goes inactive too.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, NestedSequenceStartsOverInEachLoopOfItsParent) {
    float x = 0.f;
    Sequence inner = manager.CreateSequence();
    inner.AppendCallback(Log("innerStart")).Append(manager.To(&x, 4.f, 1.f));
    Sequence outer = manager.CreateSequence();
    // One loop lasts 0.5 + 1 = 1.5 s, so the first step stops 0.5 s into the inner sequence, with
    // x at 4 * 0.5.
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 2.f);
    Step(0.75f);  // 0.25 s into the second loop: the inner move is back at its start
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_EQ(log, Strings{"innerStart"});
    // The clock reaches 2.25 s, which is 0.75 s into the second loop and 0.25 s into the inner
    // sequence.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(log, (Strings{"innerStart", "innerStart"}));
}

TEST_F(SequenceTest, RestartLoopsPutTheChildrenBack) {
    float x = 0.f;
    int startCalls = 0;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&x, 10.f, 1.f))
        .Append(manager.To(&x, 20.f, 1.f))
        .InsertCallback(0.f, [&] { ++startCalls; })
        .SetLoops(3);
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 15.f);
    Step(1.f);  // 2.5 s: second loop, halfway through the first move again
    // The second loop reuses the start value 0 stored in the first. Reading x again would make the
    // first move run from 20 to 10 and show 15 here.
    EXPECT_FLOAT_EQ(x, 5.f);
    EXPECT_EQ(startCalls, 2);
    // Runs from 2.5 s to the end at 6 s, over the loop border at 4 s. The callback at time 0 fires
    // once more for the third loop and not again at the end.
    Step(3.5f);
    EXPECT_FLOAT_EQ(x, 20.f);
    EXPECT_EQ(startCalls, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float x = 0.f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&x, 10.f, 1.f))
        .InsertCallback(0.5f, Log("mid"))
        .Append(manager.To(&x, 20.f, 1.f))
        .SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 15.f);
    EXPECT_EQ(log, Strings{"mid"});
    Step(1.f);  // 2.5 s: 1.5 s into the content, on the way back
    EXPECT_FLOAT_EQ(x, 15.f);
    Step(1.f);  // 3.5 s: 0.5 s into the content, backwards past the callback
    EXPECT_FLOAT_EQ(x, 5.f);
    // Both loops together last 4 s, so 3.5 s maps to 4 - 3.5 = 0.5 s, the callback's own time, and
    // it fires again while playing backwards.
    EXPECT_EQ(log, (Strings{"mid", "mid"}));
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 0.f);
}

TEST_F(SequenceTest, IncrementalLoopsLetRelativeChildrenAddUp) {
    float x = 0.f;
    Sequence s = manager.CreateSequence();
    // Each loop adds its 1 to where the loop before it ended: 1 + 1 + 0.5 after 2.5 s.
    s.Append(manager.To(&x, 1.f, 1.f).SetRelative()).SetLoops(3, LoopType::Incremental);
    Step(0.5f, 5);
    EXPECT_FLOAT_EQ(x, 2.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 3.f);
}

TEST_F(SequenceTest, EndlessBlinkingFadesPausesAndRepeats) {
    float alpha = 1.f;
    Sequence blink = manager.CreateSequence();
    blink.Append(manager.To(&alpha, 0.f, 0.2f))
        .Append(manager.To(&alpha, 1.f, 0.2f))
        .AppendInterval(0.3f)
        .SetLoops(-1);
    // Passing false asks for the length of one loop, 0.2 + 0.2 + 0.3, leaving the endless repeats
    // out.
    EXPECT_FLOAT_EQ(blink.Duration(false), 0.7f);
    // The cycle starts and ends at 1, so the loop border at 0.7 s shows no jump. The repeated 0.1
    // s steps gather rounding error, hence the tolerance below.
    const float expected[] = {0.5f, 0.f, 0.5f, 1.f, 1.f, 1.f, 1.f, 0.5f, 0.f};  // every 0.1 s
    for (float e : expected) {
        Step(0.1f);
        EXPECT_NEAR(alpha, e, 1e-4f);
    }
    EXPECT_TRUE(blink.IsPlaying());
}

TEST_F(SequenceTest, EndlessChildLoopsPlayOnceInsideASequence) {
    float x = 0.f, y = 0.f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&x, 1.f, 1.f).SetLoops(-1)).Append(manager.To(&y, 1.f, 1.f));
    // The endless child counts as a single loop of 1 s; otherwise the tween of y would never get
    // its turn.
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, KillingTheTargetOfANestedTweenKillsItsSequence) {
    float x = 0.f, y = 0.f;
    int anchor = 0;
    Sequence s = manager.CreateSequence();
    Tween child = manager.To(&x, 1.f, 1.f).SetTarget(&anchor).OnKill(Log("childKilled"));
    s.Append(manager.To(&y, 1.f, 1.f)).Join(child).OnKill(Log("sequenceKilled"));
    Step(0.25f);
    EXPECT_TRUE(manager.IsTweening(&anchor));
    // The target belongs to the nested child alone, yet its whole sequence dies, so y stops at
    // 0.25 as well. The count is 1, and the sequence's OnKill runs before the child's.
    EXPECT_EQ(manager.Kill(&anchor), 1);
    EXPECT_EQ(log, (Strings{"sequenceKilled", "childKilled"}));
    EXPECT_FALSE(child.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(SequenceTest, CompletingASequenceRunsWhatIsLeftInOrder) {
    float x = 0.f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&x, 1.f, 1.f))
        .AppendCallback(Log("one"))
        .Append(manager.To(&x, 5.f, 1.f))
        .AppendCallback(Log("two"))
        .OnComplete(Log("done"));
    Step(0.5f);
    // Plays the remaining 1.5 s at once: both callbacks fire in timeline order, and OnComplete
    // comes last.
    s.Complete();
    EXPECT_FLOAT_EQ(x, 5.f);
    EXPECT_EQ(log, (Strings{"one", "two", "done"}));
}

TEST_F(SequenceTest, LayoutIsFixedOnceItStartsAndChildrenObeyOnlyTheirSequence) {
    float x = 0.f, y = 0.f;
    Tween child = manager.To(&x, 1.f, 1.f);
    Sequence s = manager.CreateSequence();
    s.Append(child);
    // A child's own handle has no hold on it once it is in a sequence. If the pause, the kill or
    // the delay took effect, x would still be 0 after the step.
    child.Pause();
    child.Kill();
    child.SetDelay(3.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    s.Append(manager.To(&y, 1.f, 1.f));  // too late: ignored, and the tween plays on its own
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // A tween can belong to one sequence only.
    Sequence other = manager.CreateSequence();
    Sequence third = manager.CreateSequence();
    Tween z = manager.To(&y, 0.f, 1.f);
    other.Append(z);
    // Both appends are refused: z already belongs to other, and a sequence cannot contain itself.
    // The length of third therefore stays 0.
    third.Append(z).Append(third);
    EXPECT_FLOAT_EQ(third.Duration(), 0.f);
    EXPECT_FLOAT_EQ(other.Duration(), 1.f);
}

TEST_F(SequenceTest, RestartedSequenceStartsOverFromItsFirstValues) {
    float x = 0.f;
    Sequence s = manager.CreateSequence();
    s.Append(manager.To(&x, 10.f, 1.f)).Append(manager.To(&x, 20.f, 1.f)).AppendCallback(Log("end"));
    // Keeps the sequence alive after its end at 2 s, so that Restart still has something to act
    // on.
    s.SetAutoKill(false);
    Step(2.f);
    EXPECT_EQ(log, Strings{"end"});
    s.Restart();
    // Restart writes the first start value at once, without waiting for a step.
    EXPECT_FLOAT_EQ(x, 0.f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 15.f);
    Step(0.5f);
    EXPECT_EQ(log, (Strings{"end", "end"}));
}

}  // namespace
}  // namespace tween
