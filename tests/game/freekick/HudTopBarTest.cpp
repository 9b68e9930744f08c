// The free-kick top bars: score texts, the combo and the clock that ends a single match.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/core/TypeExtension.h"
#include "game/freekick/FreekickTopUI.h"
#include "game/freekick/HudFixture.h"
#include "game/freekick/SingleFreekickTopUI.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

using namespace hudtest;

namespace {

// Stands in for the match controller, which lives in a library above the screens.
class TimeOverCounter : public engine::Component {
  public:
    // Static, so the tests can read it without holding the component; SetUp sets it back to zero.
    static inline int calls = 0;
    void FreekickTimeOver() { ++calls; }
};

}  // namespace

class TopBarTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::TypeRegistry::Instance()
            .Register<TimeOverCounter>("SubGameControl")
            .Method("FreekickTimeOver", &TimeOverCounter::FreekickTimeOver);
        TimeOverCounter::calls = 0;
        engine::GameObject::Create("controller")->AddComponent<TimeOverCounter>();
        score = Text("score");
        time = Text("time");
        combo1 = Text("combo1");
        combo2 = Text("combo2");
        comboAnchor = engine::GameObject::Create("comboAnchor");
        missionMark = engine::GameObject::Create("missionMark");
        bar = Shown<SingleFreekickTopUI>("top", [&](SingleFreekickTopUI& t) {
            t.scoreText.Reset(score);
            t.timeText.Reset(time);
            t.comboText = {combo1, combo2};
            t.comboAnchor.Reset(comboAnchor);
            t.missionMarkObj.Reset(missionMark);
        });
    }
    // The size of the clock's text box, which depends on what it shows: 122 wide for the words
    // READY and Game Over, 74 wide for digits.
    engine::Vec2 Box() const { return time->rectTransform()->SizeDelta(); }

    engine::ui::Text *score = nullptr, *time = nullptr, *combo1 = nullptr, *combo2 = nullptr;
    engine::GameObject *comboAnchor = nullptr, *missionMark = nullptr;
    SingleFreekickTopUI* bar = nullptr;
};

TEST_F(TopBarTest, ClockTexts) {
    struct Case {
        float left;
        const char* text;
    };
    // Below ten seconds two spaces stand in front of the digit, which keeps the place of the
    // missing tens.
    const Case cases[] = {{9.5f, "  9<size=32>.50</size>"},
                          {12.345f, "12<size=32>.34</size>"},
                          {60.f, "60<size=32>.00</size>"}};
    bar->UpdateClock(3);
    EXPECT_EQ(time->text, "READY") << "before the start whistle";
    EXPECT_EQ(Box(), engine::Vec2(122, 62));
    GameData::gameStartTime = 100;
    for (const Case& c : cases) {
        // The time left is start + 60 + bonus - now. With 9.5 left the clock is given 150.5, and
        // 100 + 60 - 150.5 gives 9.5 again.
        bar->UpdateClock(100 + 60 - c.left);
        EXPECT_EQ(time->text, c.text) << c.left;
    }
    EXPECT_EQ(Box(), engine::Vec2(74, 62));
    GameData::bonusTime = 15;
    // At 170 the plain match would have ended ten seconds ago; with 15 bonus seconds the end is
    // 175, so 5 are left.
    bar->UpdateClock(100 + 70);
    EXPECT_EQ(time->text, "  5<size=32>.00</size>") << "bonus time extends the clock";
}

TEST_F(TopBarTest, TimeOverOnceThenBlankAfterAContinueThenTheNewTime) {
    // Close to zero but not zero, because a start time of 0 means that the match has not begun and
    // the clock would keep showing READY.
    GameData::gameStartTime = 0.001f;
    // Runs 59.9 s, just short of the end; the two frames after it carry the clock past 60 s.
    Frames(599, 0.1f);
    ASSERT_EQ(TimeOverCounter::calls, 0);
    ASSERT_EQ(Box(), engine::Vec2(74, 62));
    Frames(2, 0.1f);
    EXPECT_EQ(time->text, "Game Over");
    EXPECT_EQ(Box(), engine::Vec2(122, 62));
    EXPECT_TRUE(bar->IsGameOver());
    float faintest = 1;
    // The alpha is sampled over one second and only its lowest value kept, so the check does not
    // depend on the phase of the blinking.
    for (int i = 0; i < 20; ++i) {
        Frames(1, 0.05f);
        faintest = std::min(faintest, time->color.a);
    }
    EXPECT_LT(faintest, 0.5f) << "the words blink";
    EXPECT_EQ(TimeOverCounter::calls, 1) << "the controller hears it once";

    // A continue leaves 30 seconds: one update blank and white, then the new time.
    GameData::bonusTime = engine::Time::GameTime() - GameData::gameStartTime - 30;
    // The blank update also takes back the game-over state and the blinked colour, so the digits
    // that follow start out fully visible.
    Frames(1, 0.05f);
    EXPECT_EQ(time->text, "");
    EXPECT_EQ(time->color, engine::Color::White());
    EXPECT_FALSE(bar->IsGameOver());
    Frames(1, 0.05f);
    // Two frames of 0.05 s have used 0.1 of the 30 seconds, so the text must begin with 29.
    // Searching from position 0 only makes this a test of the beginning.
    EXPECT_EQ(time->text.rfind("29<size=32>.", 0), 0u) << time->text;
    Frames(20, 0.05f);
    EXPECT_EQ(time->color.a, 1.f) << "the blinking stopped";
    EXPECT_EQ(TimeOverCounter::calls, 1);
}

TEST_F(TopBarTest, TheClockRunsFromTheFrameLoop) {
    GameData::gameStartTime = 0.001f;
    // Sixty-one seconds with no direct call to UpdateClock, so the end of the match can only have
    // come through the component's own update.
    Frames(61 * 10, 0.1f);
    EXPECT_EQ(TimeOverCounter::calls, 1);
    EXPECT_EQ(time->text, "Game Over");
}

TEST_F(TopBarTest, ComboShowsFromTwo) {
    // The setter alone has to update the bar, as no frame is run in this test.
    GameData::SetCurrentCombo(1);
    EXPECT_FALSE(comboAnchor->ActiveSelf());
    GameData::SetCurrentCombo(2);
    EXPECT_TRUE(comboAnchor->ActiveSelf());
    EXPECT_EQ(combo1->text, "<size=26>combo </size> 2");
    EXPECT_EQ(combo2->text, "<size=26>combo </size> 2");
    GameData::SetCurrentCombo(0);
    EXPECT_FALSE(comboAnchor->ActiveSelf());
}

TEST_F(TopBarTest, ScoreFollowsTheMatchAndShowsTheMissionGoal) {
    GameData::SetCurrentScore(12345);
    EXPECT_EQ(score->text, "12,345");
    EXPECT_FALSE(missionMark->ActiveSelf());

    bar->gameObject()->SetActive(false);
    GameData::SetCurrentScore(7);
    EXPECT_EQ(score->text, "12,345") << "hidden bars do not listen";

    // The style and the mission are plain assignments made while the bar is hidden; showing it
    // again makes it read them, along with the score of 7 it had missed.
    GameData::currentGameStyle = KvGameStyle::Mission;
    GameData::currentMissionState = MatchMission{"chain01", 20000};
    bar->gameObject()->SetActive(true);
    EXPECT_TRUE(missionMark->ActiveSelf());
    EXPECT_EQ(score->text, "7<size=46><color=grey>/20,000</color></size>");
}

TEST_F(HudTest, PlainTopBarNamesThePlayerAndFollowsTheScore) {
    auto* name = Text("name");
    auto* score = Text("score");
    GameData::SetCurrentScore(1500);
    auto* bar = Shown<FreekickTopUI>("top", [&](FreekickTopUI& t) {
        t.playerNameText.Reset(name);
        t.scoreText.Reset(score);
    });
    // No name was set in the fresh match state, so the bar falls back on this default.
    EXPECT_EQ(name->text, "Player");
    EXPECT_EQ(score->text, "1,500");
    GameData::SetCurrentScore(2500);
    EXPECT_EQ(score->text, "2,500");
    bar->gameObject()->SetActive(false);
    GameData::SetCurrentScore(10);
    EXPECT_EQ(score->text, "2,500");
}

// The clock writes its usual range itself: it must read exactly as the general number formatter
// would have it, at every hundredth and at the edges where digits roll over.
TEST(TopBarClockText, ReadsAsTheGeneralFormatterWritesIt) {
    // These values cover both zeros, amounts that carry into the next digit (0.995, 9.999999,
    // 59.995), numbers beyond two whole digits, negatives, infinity and NaN.
    std::vector<float> values = {0.f,     -0.f,     0.004999f, 0.995f, 9.99f,  9.999999f, 10.f,
                                 59.995f, 60.f,     99.999f,   100.f,  12345.67f, 999999.f, 1e6f,
                                 -0.5f,   -12.25f,  std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    // Runs up to 72.8 in steps slightly under a thousandth, so the samples fall at many different
    // places within each hundredth and not on the same fractions.
    for (int i = 0; i <= 80000; ++i) values.push_back(static_cast<float>(i) * 0.00091f);
    for (float v : values) {
        const std::string digits = TypeExtension::ToDotString(v, 2, 32);
        // The padding is decided by the value and not by the finished digits. So 9.999999 gets its
        // two spaces however it rounds, negatives get them too, and NaN gets none because the
        // comparison is false.
        EXPECT_EQ(SingleFreekickTopUI::TimeText(v), v < 10.f ? "  " + digits : digits) << "at " << v;
    }
}
