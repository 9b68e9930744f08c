/*
 * Drives counting and waiting animations a frame at a time and checks which values they emit, when
 * they finish and when their component goes away. The fixture supplies one object to carry them.
 * RecordInt and CountFinish hand out callbacks that write to the fixture's lists and counter, and
 * FramesUntilFinished steps the engine until that counter leaves zero. A test that runs several
 * animations in turn has to clear those fields itself. The final test builds its animations from
 * JSON and stops one of them by message.
 */
#include "game/anim/KvAnimation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/anim/AnimTypes.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class KvAnimationTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = GameObject::Create("counter");
    }
    // Runs frames of `dt` until the finish callback has run, at most `cap` frames; returns the count.
    int FramesUntilFinished(float dt, int cap = 1000) {
        int n = 0;
        // Returns 0 at once if a finish was already counted. The cap keeps an animation that never
        // finishes from hanging the test.
        while (finished == 0 && n < cap) {
            engine->Step(dt);
            ++n;
        }
        return n;
    }
    std::function<void(int64_t)> RecordInt() {
        // Captures the fixture, so the callback must not outlive it. Game time is stored beside
        // each value so that a test can measure the gaps.
        return [this](int64_t v) {
            ints.push_back(v);
            times.push_back(Time::GameTime());
        };
    }
    std::function<void()> CountFinish() {
        return [this] { ++finished; };
    }
    int Animations() const { return static_cast<int>(obj->GetComponents<KvAnimation>().size()); }

    GameObject* obj = nullptr;
    std::vector<int64_t> ints;
    std::vector<float> floats;
    std::vector<float> times;
    int finished = 0;
};

TEST_F(KvAnimationTest, TenStepsOverASecondEmitTenToHundredAtLeastATenthApart) {
    KvAnimation::AddCountAnim(obj, 0, 100, 10, 1.f, false, RecordInt(), CountFinish());
    FramesUntilFinished(1.f / 60.f);
    EXPECT_EQ(ints, (std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    ASSERT_EQ(times.size(), 10u);
    // One second over 10 steps makes an interval of 0.1 s, and even the first value waits for a
    // full one. The 1e-4 absorbs float rounding.
    EXPECT_GE(times[0], 0.1f - 1e-4f);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 0.1f - 1e-4f) << "step " << i;
    EXPECT_EQ(finished, 1);
    // Gives the removal of the component a frame to take effect before it is looked for.
    Frames(1);
    EXPECT_EQ(Animations(), 0) << "the component removes itself at the end";
    EXPECT_TRUE(Handle<GameObject>(obj)) << "but not its object";
}

struct CountCase {
    int64_t from, to, steps;
    std::vector<int64_t> expected;
};

TEST_F(KvAnimationTest, SlowFramesEmitOneStepEachAndNeverSkip) {
    // The division happens for each step from the start value, so errors do not add up: 0 to 7 in
    // 3 steps gives 7/3 = 2.33 as 2, 14/3 = 4.67 as 4, then 7 exactly. Rounding down would turn
    // the negative run into -3, -5, -7.
    const CountCase cases[] = {
        {0, 100, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {100, 0, 10, {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
        {0, 7, 3, {2, 4, 7}},      // truncated toward zero
        {0, -7, 3, {-2, -4, -7}},  // toward zero, not down
        {0, 50, 0, {50}},          // no steps at all still reaches the end
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " in " +
                     std::to_string(c.steps));
        ints.clear();
        finished = 0;
        KvAnimation::AddCountAnim(obj, c.from, c.to, c.steps, 0.1f, false, RecordInt(), CountFinish());
        // Each quarter-second frame is longer than the whole run.
        for (size_t frame = 1; frame <= c.expected.size(); ++frame) {
            Frames(1, 0.25f);
            // One value a frame, however late the frame is: a count that caught up would emit
            // everything in the first one.
            EXPECT_EQ(ints.size(), frame);
        }
        EXPECT_EQ(ints, c.expected);
        EXPECT_EQ(finished, 1);
        // One frame beyond the end shows that nothing more is emitted.
        Frames(1, 0.25f);
        EXPECT_EQ(ints.size(), c.expected.size());
    }
}

TEST_F(KvAnimationTest, StartEqualToEndEmitsItOnceAndFinishesAtOnce) {
    KvAnimation::AddCountAnim(obj, 5, 5, 10, 1.f, false, RecordInt(), CountFinish());
    // No frame has run yet, so both the value and the finish must come from inside the Add call.
    EXPECT_EQ(ints, (std::vector<int64_t>{5}));
    EXPECT_EQ(finished, 1);
    KvAnimation::AddCountFloatAnim(
        obj, 2.5f, 2.5f, 10, 1.f, false, [&](float v) { floats.push_back(v); }, CountFinish());
    EXPECT_EQ(floats, (std::vector<float>{2.5f}));
    EXPECT_EQ(finished, 2);
    Frames(30);
    EXPECT_EQ(ints.size(), 1u);
    EXPECT_EQ(floats.size(), 1u);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Animations(), 0);
}

TEST_F(KvAnimationTest, RealTimeWaitFinishesWhileGameTimeIsStopped) {
    Time::SetTimeScale(0);
    int gameTimeDone = 0;
    KvAnimation::AddWaitAnim(obj, 0.2f, [&] { ++gameTimeDone; });
    // This overload takes no object and makes one of its own to carry the wait.
    Handle<KvAnimation> wait = KvAnimation::AddWaitAnim(0.2f, CountFinish(), /*isRealTimeAnim=*/true);
    // A handle can still be asked about its object after the destroy, which a raw pointer could
    // not. It is taken now, while the wait is alive.
    Handle<GameObject> waitObject(wait->gameObject());
    EXPECT_EQ(waitObject->Name(), "wait");

    const int frames = FramesUntilFinished(0.05f, 100);
    EXPECT_EQ(finished, 1);
    // 0.2 s at 0.05 s a frame is 4 frames; one more is allowed for rounding.
    EXPECT_LE(frames, 5);
    EXPECT_FALSE(waitObject) << "the temporary object goes with its wait";
    Frames(40, 0.05f);
    EXPECT_EQ(gameTimeDone, 0);
    EXPECT_EQ(Animations(), 1);
}

TEST_F(KvAnimationTest, StopOnObjectRemovesEveryAnimationWithoutFinishing) {
    int waitDone = 0;
    KvAnimation::AddCountAnim(obj, 0, 100, 10, 1.f, false, RecordInt(), CountFinish());
    KvAnimation::AddWaitAnim(obj, 0.5f, [&] { ++waitDone; });
    Frames(10);
    ASSERT_EQ(Animations(), 2);
    // The count may have emitted a value by now, so the check after Stop compares with this number
    // and not with zero.
    const size_t emitted = ints.size();
    KvAnimation::Stop(obj);
    // Two seconds at 60 frames a second, longer than either animation, so one that survived would
    // show itself.
    Frames(120);
    EXPECT_EQ(Animations(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(waitDone, 0);
    EXPECT_EQ(ints.size(), emitted);
    EXPECT_TRUE(Handle<GameObject>(obj));
}

// Runs a piece of game code once, inside a frame, where destroys wait for the end of the frame.
struct RunOnce : Component {
    std::function<void()> fn;
    void Update() override {
        // Empties fn before calling it, so the next Update finds nothing left to run.
        if (fn) std::exchange(fn, nullptr)();
    }
};

TEST_F(KvAnimationTest, ACountStartedRightAfterStoppingOrFinishingRunsToItsEnd) {
    KvAnimation::AddCountAnim(obj, 0, 100, 10, 1.f, false, RecordInt(), nullptr);
    // 0.05 s, short of the first 0.1 s step, so this count has emitted nothing when it is stopped.
    Frames(3);
    // The fade pattern of sound objects: stop whatever counts, then start the next count at once.
    GameObject::Create("driver")->AddComponent<RunOnce>()->fn = [&] {
        // The stopped component stays on the object until the frame ends. If the overwriting count
        // below took it over, that count would vanish with it.
        KvAnimation::Stop(obj);
        KvAnimation::AddCountAnim(obj, 0, 3, 3, 0.1f, true, RecordInt(), [&] {
            ++finished;
            // And the next count from inside the finish handler.
            KvAnimation::AddCountAnim(obj, 10, 20, 1, 0.1f, true, RecordInt(), CountFinish());
        });
    };
    Frames(60);
    EXPECT_EQ(ints, (std::vector<int64_t>{1, 2, 3, 20}));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Animations(), 0);
}

TEST_F(KvAnimationTest, OverwriteReplacesTheRunButKeepsItsTime) {
    int oldValues = 0, oldFinished = 0;
    Handle<KvAnimation> first = KvAnimation::AddCountAnim(
        obj, 0, 10, 10, 10.f, false, [&](int64_t) { ++oldValues; }, [&] { ++oldFinished; });
    Frames(24);  // 0.4 s into a 1 s interval
    Handle<KvAnimation> second =
        KvAnimation::AddCountAnim(obj, 100, 200, 2, 1.f, true, RecordInt(), CountFinish());
    // The same component carries the new count, which is why the 0.4 s already waited carries
    // over.
    EXPECT_EQ(second, first);
    EXPECT_EQ(Animations(), 1);
    const int frames = FramesUntilFinished(1.f / 60.f);
    EXPECT_EQ(ints, (std::vector<int64_t>{150, 200}));
    EXPECT_EQ(oldValues, 0);
    EXPECT_EQ(oldFinished, 0);
    // 0.1 s to the first step and 0.5 s to the second; starting the time afresh would take 1 s.
    EXPECT_LT(frames, 45);

    KvAnimation::AddCountAnim(obj, 0, 1, 1, 1.f, false, nullptr, nullptr);
    KvAnimation::AddCountAnim(obj, 0, 1, 1, 1.f, false, nullptr, nullptr);
    EXPECT_EQ(Animations(), 2) << "without overwrite each count is its own component";
}

TEST_F(KvAnimationTest, FloatCountKeepsTheReusedComponentsClock) {
    Time::SetTimeScale(0);
    KvAnimation::AddWaitAnim(obj, 10.f, nullptr, /*isRealTimeAnim=*/true);
    KvAnimation::AddCountFloatAnim(
        obj, 0.f, 1.f, 4, 0.2f, true, [&](float v) { floats.push_back(v); }, CountFinish());
    // Four steps of 0.05 s, one to each 0.1 s frame. With game time stopped, only a real-time
    // count can finish.
    FramesUntilFinished(0.1f, 50);
    EXPECT_EQ(floats, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f})) << "still on real time";
    EXPECT_EQ(finished, 1);

    // The finished count has removed its component, so overwrite finds nothing to take over and
    // makes a new one.
    KvAnimation::AddCountFloatAnim(
        obj, 0.f, 1.f, 4, 0.2f, true, [&](float v) { floats.push_back(v); }, CountFinish());
    Frames(50, 0.1f);
    EXPECT_EQ(floats.size(), 4u) << "a new component counts on game time, which is stopped";
}

TEST_F(KvAnimationTest, DisablingRemovesTheAnimationUnlessKeptAndPausedTimeDoesNotCount) {
    GameObject* kept = GameObject::Create("kept");
    int keptDone = 0;
    KvAnimation::AddCountAnim(obj, 0, 10, 10, 1.f, false, RecordInt(), CountFinish());
    KvAnimation::AddWaitAnim(
        kept, 0.5f, [&] { ++keptDone; }, /*isRealTimeAnim=*/true, /*disableDestroy=*/true);
    Frames(6);
    obj->SetActive(false);
    kept->SetActive(false);
    Frames(100, 0.1f);  // ten seconds while disabled
    obj->SetActive(true);
    kept->SetActive(true);
    // The count did not ask to be kept, so disabling its object removed it; only the wait with
    // disableDestroy is still there.
    EXPECT_EQ(Animations(), 0);
    ASSERT_EQ(kept->GetComponents<KvAnimation>().size(), 1u);

    // Six frames before and six after make about 0.2 s of the 0.5 s wait. Had the disabled seconds
    // counted, it would be done here.
    Frames(6);
    EXPECT_EQ(keptDone, 0) << "the disabled stretch is not counted on re-enabling";
    Frames(30);
    EXPECT_EQ(keptDone, 1);
    EXPECT_EQ(finished, 0) << "a removed animation never finishes";
}

TEST_F(KvAnimationTest, ResetStartsTheCountAgainAndSpeedScalesTime) {
    Handle<KvAnimation> a = KvAnimation::AddCountAnim(obj, 0, 40, 4, 0.4f, false, RecordInt(), CountFinish());
    Frames(15);
    ASSERT_EQ(ints, (std::vector<int64_t>{10, 20}));
    // Reset keeps the range and the callbacks, so the values start over at 10 in the same list. At
    // speed 2 the 0.4 s run needs about 0.2 s, well within the 30 frames.
    a->Reset();
    a->speed = 2;
    Frames(30);
    EXPECT_EQ(ints, (std::vector<int64_t>{10, 20, 10, 20, 30, 40}));
    EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

using KvAnimationContent = testsupport::EngineTest;

TEST_F(KvAnimationContent, PlacedInContentByTypeAndEnumNamesAndStoppedByMessage) {
    // Has to come before the build, which finds the component and its enum values by name.
    RegisterAnimTypes();
    Content::BuildObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "delay", "components": [{"type": "KvAnimation", "animType": "wait", "animState": "play",
                                          "totalDuration": 0.1, "stopAndDestroyObj": true}]},
        {"name": "held", "components": [{"type": "KvAnimation", "animType": "wait", "animState": "play",
                                         "totalDuration": 5}]}]})"),
                          "inline", engine->ActiveScene());
    Handle<GameObject> delay(engine->Find("delay"));
    GameObject* held = engine->Find("held");
    ASSERT_TRUE(delay);
    Frames(10);
    EXPECT_FALSE(delay) << "the wait ran out and took its object along";
    EXPECT_TRUE(held->SendMessage("Stop"));
    // Stop takes the component off but leaves the object, so held can still be used below.
    Frames(1);
    EXPECT_EQ(held->GetComponent<KvAnimation>(), nullptr);
}

}  // namespace
