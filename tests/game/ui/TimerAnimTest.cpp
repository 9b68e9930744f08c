/*
 * Checks a timer that shows a running number between two times and a clicker that presses a button
 * when its time is up. Both are built inactive, configured and then enabled, after which the tests
 * advance them in frames of fixed length. End events and button presses are counted in the
 * fixture, so a test can tell one firing from none or several. Pausing, stopping and restarting
 * are checked through the timer's current value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/KvTimerClicker.h"
#include "game/ui/KvTimerNumberAnim.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ui::Text;

class TimerAnimTest : public testsupport::EngineTest {
  protected:
    KvTimerNumberAnim* MakeTimer(float from, float to, bool floor, bool startWithEnable = true) {
        GameObject* go = GameObject::Create("timer");
        // With startWithEnable the timer starts on activation, so the times, the rounding and the
        // end handler must be set before that.
        go->SetActive(false);
        text = go->AddComponent<Text>();
        auto* timer = go->AddComponent<KvTimerNumberAnim>();
        timer->startTime = from;
        timer->finalTime = to;
        timer->floatToFloor = floor;
        timer->startWithEnable = startWithEnable;
        timer->onTimeEnd.OnAction(kv::KvHandler<>([this] { ++ends; }));
        go->SetActive(true);
        return timer;
    }
    // `seconds` of game time in frames of 0.1 s.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 10.f + 0.5f), 0.1f); }
    Text* text = nullptr;
    int ends = 0;
};

TEST_F(TimerAnimTest, CountdownShowsWholeSecondsAndEndsExactlyOnce) {
    auto* timer = MakeTimer(10, 0, true);
    EXPECT_EQ(text->text, "10");
    Run(2.3f);
    // With 7.7 s left a countdown shows 8, as only two whole seconds have passed. In the same way
    // 0.2 s left still shows 1.
    EXPECT_EQ(text->text, "8");
    Run(7.5f);
    EXPECT_EQ(text->text, "1");
    EXPECT_EQ(ends, 0);
    // Frames that overshoot the end still stop on the final value.
    Frames(2, 0.3f);
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->timerRun);
    EXPECT_NEAR(timer->getCurrentTime(), 0.f, 1e-4f);
    Run(5);
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerAnimTest, DirectionRoundingAndFormat) {
    struct Case {
        float from, to;
        bool floor;
        std::string format;
        float after;
        std::string text;
        int ends;
    };
    // Counting up with floor shows 2 at 2.7 s, while without it a countdown from 10 shows 7.7 as
    // "08" in the "00" format, rounded to the nearest. Running 6 s towards 5 stops at 5 and ends
    // once.
    const Case cases[] = {
        {0, 5, true, "", 2.7f, "2", 0}, {0, 5, false, "0.0", 2.7f, "2.7", 0},
        {0, 5, false, "", 6.f, "5", 1}, {10, 0, false, "00", 2.3f, "08", 0},
        {3, 3, false, "", 4.f, "7", 0},  // equal ends never finish: it just counts up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ends = 0;
        // Not started on enable, so that the format can be set before the timer runs.
        auto* timer = MakeTimer(c.from, c.to, c.floor, false);
        timer->formatString = c.format;
        timer->startTimer();
        Run(c.after);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(ends, c.ends);
        engine->DestroyImmediate(timer->gameObject());
    }
}

TEST_F(TimerAnimTest, PauseAddsItsLengthToTheRun) {
    auto* timer = MakeTimer(10, 0, true);
    Run(2);
    timer->pauseTimer();
    Run(3);
    EXPECT_NEAR(timer->getCurrentTime(), 8.f, 1e-3f);
    EXPECT_EQ(text->text, "8");
    timer->resumeTimer();
    EXPECT_NEAR(timer->pauseDuration, 3.f, 1e-3f);
    // The 3 s of pause do not count: 2 + 7.9 gives 9.9 s, just short of the end, and 0.3 s more
    // passes it.
    Run(7.9f);
    EXPECT_EQ(ends, 0);
    Run(0.3f);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerAnimTest, StopFreezesTheValueAndARestartRunsAgain) {
    auto* timer = MakeTimer(0, 60, false, false);
    Run(1);
    EXPECT_EQ(timer->getCurrentTime(), 0.f);  // never started
    timer->startTimer();
    Run(2);
    timer->pauseTimer();
    Run(1);
    // Stopping while paused keeps the value from the moment of the pause, 2 s, and clears the
    // pause flag.
    timer->stopTimer();
    Run(3);
    EXPECT_NEAR(timer->getCurrentTime(), 2.f, 1e-3f);
    EXPECT_FALSE(timer->pause);

    // A restart begins at the start time again, so the earlier 2 s are not added to the 1.5.
    timer->startTimer();
    Run(1.5f);
    EXPECT_NEAR(timer->getCurrentTime(), 1.5f, 1e-3f);
    // Puts the value and the label back to the start time.
    timer->initTimer();
    EXPECT_EQ(timer->getCurrentTime(), 0.f);
    EXPECT_EQ(text->text, "0");
}

class TimerClickerTest : public testsupport::EngineTest {
  protected:
    KvTimerClicker* MakeClicker(float limit, bool realTime) {
        GameObject* buttonObj = GameObject::Create("next");
        // The button sits on an object of its own and is active from the start, while the clicker
        // is still being set up.
        auto* button = buttonObj->AddComponent<engine::ui::Button>();
        button->onClick.AddListener([this] { ++presses; });
        GameObject* go = GameObject::Create("clicker");
        go->SetActive(false);
        auto* clicker = go->AddComponent<KvTimerClicker>();
        text = go->AddComponent<Text>();
        gauge = go->AddComponent<engine::ui::Image>();
        clicker->timerText = text;
        clicker->gaugeImage = gauge;
        clicker->activeButton = button;
        clicker->limitTime = limit;
        clicker->isRealTime = realTime;
        go->SetActive(true);
        return clicker;
    }
    Text* text = nullptr;
    engine::ui::Image* gauge = nullptr;
    int presses = 0;
};

TEST_F(TimerClickerTest, PressesItsButtonOnceWhenTheTimeIsUp) {
    MakeClicker(5, false);
    // Eight frames of 0.25 s make 2 s, leaving 3 of 5, so the gauge is at 3 / 5 = 0.6.
    Frames(8, 0.25f);
    EXPECT_EQ(text->text, "3");
    EXPECT_NEAR(gauge->FillAmount(), 0.6f, 1e-4f);
    // Now at 4.75 s, just before the limit. Two more frames reach 5.25 s and press the button.
    Frames(11, 0.25f);
    EXPECT_EQ(presses, 0);
    Frames(2, 0.25f);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(text->text, "0");
    // Another 5 s, a whole further limit, shows that the clicker does not start over by itself.
    Frames(20, 0.25f);
    EXPECT_EQ(presses, 1);
}

TEST_F(TimerClickerTest, RealTimeKeepsCountingWhileTheGameIsPausedAndResetStartsOver) {
    auto* clicker = MakeClicker(2, true);
    engine::Time::SetTimeScale(0);
    Frames(6, 0.25f);
    EXPECT_EQ(presses, 0);
    // With 1.5 of 2 s gone, the remaining half second is shown as 1.
    EXPECT_EQ(text->text, "1");
    // Without the reset the next six frames would bring the total to 3 s and press the button.
    // After it they make only 1.5 s, and three more pass the limit.
    clicker->ResetTimer();
    Frames(6, 0.25f);
    EXPECT_EQ(presses, 0);
    Frames(3, 0.25f);
    EXPECT_EQ(presses, 1);
}

}  // namespace
