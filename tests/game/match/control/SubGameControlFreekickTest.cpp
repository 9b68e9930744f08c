// Scoring a single free kick: the goal areas, points and combo, the time bonus, the wind and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/core/GameObjectProvider.h"
#include "game/freekick/FreekickHud.h"
#include "game/freekick/FreekickScoreListUI.h"
#include "game/freekick/ScorePop.h"
#include "game/match/control/ControlFixture.h"
#include "platform/engine/Time.h"

using namespace controltest;

namespace {

// One point in the plane of the goal with the area it must count as. The border test and the
// points test share it.
struct AreaCase {
    float x, y;
    GoalArea area;
};

}  // namespace

// The cases fix each border and which side owns it. Center runs from y 0 to 2.0 and Top to 2.4,
// both ends included; the sides start at exactly 3.2 from the middle and end at 3.6. 3.1999998f is
// the nearest float below 3.2f, so a side border tested with > instead of >= would fail here.
TEST(GoalAreaTest, PointsAtTheBordersOfEachArea) {
    const AreaCase cases[] = {
        {0, 0, GoalArea::Center},         {0, 2.0f, GoalArea::Center},
        {0, 2.01f, GoalArea::Top},        {0, 2.4f, GoalArea::Top},
        {0, 2.41f, GoalArea::NoHit},      {0, -0.01f, GoalArea::NoHit},
        {3.2f, 1, GoalArea::Right},       {3.1999998f, 1, GoalArea::Center},
        {-3.2f, 1, GoalArea::Left},       {-3.1999998f, 2.2f, GoalArea::Top},
        {3.5f, 2.2f, GoalArea::RightTop}, {-3.5f, 2.2f, GoalArea::LeftTop},
        {3.6f, 2.4f, GoalArea::RightTop}, {3.61f, 1, GoalArea::NoHit},
        {-3.61f, 1, GoalArea::NoHit},
    };
    // All rows run through one check, so the coordinates in the message are what tells a failing
    // row apart.
    for (const AreaCase& c : cases)
        EXPECT_EQ(SubGameControl::GoalAreaOf({c.x, c.y, 5}), c.area) << c.x << ", " << c.y;
}

// Starts each test in Single style after an initialised match. The target is placed after the
// init, so the calls that the init makes to the stage do not reach it.
class FreekickGoalTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        GameData::currentGameStyle = KvGameStyle::Single;
        control->GameFreekickInit();
        target = Place<FakeTarget>("target");
        // Several tests compare the whole stage log, so it has to start empty and hold only what
        // the kicks cause.
        StageLog().clear();
    }
    FakeTarget* target = nullptr;
};

// An inner hit is worth 200, and the factor grows by a half with each combo step after the first:
// 200 x 1, 200 x 1.5, 200 x 2. The last goal hits no target, so it pays the 10 points of Center
// and sets the combo back to 0.
TEST_F(FreekickGoalTest, InnerCircleStreakMultipliesThenAPlainGoalResetsTheCombo) {
    std::vector<int> gained;
    std::vector<int> combos;
    int before = 0;
    // The value the fake target reports for a kick: 2 is the inner ring worth 200, 1 the outer
    // ring worth 100, and 0 no ring, which leaves the points to the area.
    target->hit = 2;
    for (int i = 0; i < 3; ++i) {
        Goal(0.5f, 1);
        // The score runs on through the match, so the gain of one kick is the difference from the
        // score before it.
        gained.push_back(GameData::CurrentScore() - before);
        combos.push_back(GameData::CurrentCombo());
        before = GameData::CurrentScore();
    }
    target->hit = 0;
    Goal(0, 1);
    gained.push_back(GameData::CurrentScore() - before);
    combos.push_back(GameData::CurrentCombo());

    EXPECT_EQ(gained, (std::vector<int>{200, 300, 400, 10}));
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(static_cast<int>(GameData::goalCount), 4);
    EXPECT_EQ(GameData::lastGoalArea, GoalArea::Center);
}

// With no ring hit the area alone decides the points, from 10 in Center to 40 in the upper
// corners. The combo stays out of it, so the same points are expected however many goals came
// before.
TEST_F(FreekickGoalTest, AreaPointsWithoutATargetHit) {
    const AreaCase cases[] = {{0, 1, GoalArea::Center},         {0, 2.2f, GoalArea::Top},
                              {-3.3f, 1, GoalArea::Left},       {3.3f, 1, GoalArea::Right},
                              {-3.5f, 2.2f, GoalArea::LeftTop}, {3.5f, 2.2f, GoalArea::RightTop}};
    // Matched to the cases by index, so a new case needs its points at the same position.
    const int points[] = {10, 20, 30, 30, 40, 40};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int before = GameData::CurrentScore();
        Goal(cases[i].x, cases[i].y);
        EXPECT_EQ(GameData::CurrentScore() - before, points[i]) << cases[i].x << ", " << cases[i].y;
    }
}

// The ring hit first builds a combo of 1 and a score of 100, so that the miss has something to
// break and something to leave alone. The miss at 2.41 is just above the top border of 2.4.
TEST_F(FreekickGoalTest, AMissOutsideTheFrameScoresNothingAndBreaksTheCombo) {
    target->hit = 1;
    Goal(0, 1);
    ASSERT_EQ(GameData::CurrentCombo(), 1);
    // Drops the sounds of the first goal, so the list compared at the end belongs to the miss
    // alone.
    mixer->ClearHistory();
    target->hit = 0;
    Goal(0, 2.41f);
    EXPECT_EQ(GameData::CurrentCombo(), 0);
    EXPECT_EQ(GameData::CurrentScore(), 100);
    EXPECT_EQ(static_cast<int>(GameData::goalCount), 1) << "outside the frame is no goal";
    EXPECT_EQ(Played(), (std::vector<std::string>{"goalFailed"}));
}

TEST_F(FreekickGoalTest, SoundsAndShakeFollowTheRingHit) {
    target->hit = 2;
    Goal(0, 1);
    auto played = Played();
    // This has to stop the test on a wrong count, because the fourth entry is read by index below,
    // both here and in the mixer history.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 3),
              (std::vector<std::string>{"net", "statUp", "statUp2"}));
    // The cheer may be any one of three clips and its pitch may vary by a tenth around 1, so the
    // test accepts the whole range instead of one value.
    EXPECT_TRUE(played[3] == "goalSuccess1" || played[3] == "goalSuccess2" || played[3] == "goalSuccess3");
    const float pitch = mixer->History()[3].settings.pitch;
    EXPECT_GE(pitch, 0.9f);
    EXPECT_LE(pitch, 1.1f);

    // The camera joins only for the second kick. Clearing the log then leaves the two calls of
    // that kick, with the target stopped before the camera shakes.
    Place<FakeCamera>("camera");
    StageLog().clear();
    target->hit = 1;
    Goal(0, 1);
    EXPECT_EQ(StageLog(),
              (std::vector<std::string>{"FreekickTargetManager.StopTarget", "CameraControl.ShakeCamera 2"}));
}

// Both kicks go to the same corner, so only the ring hit differs. The plain goal passes 5 for
// RightTop to the effect, while the ring hit still calls the effect but passes 0.
TEST_F(FreekickGoalTest, TheGoalEffectLightsTheAreaOnlyWithoutATargetHit) {
    Place<FakeGoalEffect>("effect");
    target->hit = 0;
    Goal(3.5f, 2.2f);
    target->hit = 2;
    Goal(3.5f, 2.2f);
    EXPECT_EQ(StageLog(),
              (std::vector<std::string>{"FreekickTargetManager.StopTarget", "GoalEffect.PopGoalEffect 5",
                                        "FreekickTargetManager.StopTarget", "GoalEffect.PopGoalEffect 0"}));
}

// The bonus time is a running total, so a kick that earns nothing shows as an unchanged 15. The
// first kick earns the time and the full 200 points together, so neither replaces the other.
TEST_F(FreekickGoalTest, TimeBonusNeedsTheExactAreaAndStacksWithATargetHit) {
    auto* bonus = Place<FakeBonus>("bonus");
    bonus->area = static_cast<int>(GoalArea::Left);
    target->hit = 2;
    Goal(-3.3f, 1);
    EXPECT_FLOAT_EQ(GameData::bonusTime, 15) << "hit the target inside the bonus area";
    EXPECT_EQ(GameData::CurrentScore(), 200);

    target->hit = 0;
    Goal(-3.5f, 2.2f);
    EXPECT_FLOAT_EQ(GameData::bonusTime, 15) << "LeftTop is not Left";

    // With the bonus area set to NoHit, a goal in Center does not match it and the total stays at
    // 15.
    bonus->area = static_cast<int>(GoalArea::NoHit);
    Goal(0, 1);
    EXPECT_FLOAT_EQ(GameData::bonusTime, 15);
}

TEST_F(FreekickGoalTest, ScoreListAndPopUpsShowThePointsOfTheKick) {
    RegisterFreekickHudTypes();
    auto* list = Place<FreekickScoreListUI>("scoreList");
    for (int i = 0; i < 4; ++i) {
        auto* line = engine::GameObject::Create("line" + std::to_string(i));
        list->scoreText.emplace_back(line->AddComponent<engine::ui::Text>());
    }
    // Awake is called by hand after the four texts are added, so that it runs with the list
    // filled.
    list->Awake();
    auto* provider = Place<GameObjectProvider>("provider");
    auto* pop = engine::GameObject::Create("scorePop");
    auto* popText = pop->AddComponent<engine::ui::Text>();
    pop->AddComponent<ScorePop>();
    // Starts hidden, so the active check at the end proves that a kick opened it.
    pop->SetActive(false);
    provider->InsertObject(pop);
    auto* bonusPop = engine::GameObject::Create("bonusTimePop");
    auto* bonusText = bonusPop->AddComponent<engine::ui::Text>();
    bonusPop->AddComponent<BonusTimePop>();
    bonusPop->SetActive(false);
    provider->InsertObject(bonusPop);
    // Only the second kick lands in Top, so the first writes one line and the second writes two,
    // the time before the points. The third line shows 200 and its factor 1.5, while the pop-up
    // shows the product, 300.
    Place<FakeBonus>("bonus")->area = static_cast<int>(GoalArea::Top);

    target->hit = 2;
    Goal(0, 1);
    Goal(0, 2.2f);

    EXPECT_EQ(list->scoreText[0]->text, "+200");
    EXPECT_EQ(list->scoreText[1]->text, "<color=yellow>Time + 15</color>");
    EXPECT_EQ(list->scoreText[2]->text, "+200x1.5<color=yellow><size=18>(combo 2)</size></color>")
        << "the line shows the points before the combo";
    EXPECT_TRUE(pop->ActiveSelf());
    EXPECT_EQ(popText->text, "+300");
    EXPECT_EQ(bonusText->text, "Time+15");
}

// Setting the combo directly saves ten kicks. One inner hit then pays 200 x 6 = 1200, enough to
// need the thousands separator.
TEST_F(FreekickGoalTest, ScorePopGroupsThousands) {
    auto* provider = Place<GameObjectProvider>("provider");
    auto* pop = engine::GameObject::Create("scorePop");
    auto* popText = pop->AddComponent<engine::ui::Text>();
    pop->AddComponent<ScorePop>();
    provider->InsertObject(pop);
    target->hit = 2;
    GameData::SetCurrentCombo(10);  // this goal makes it 11: six times the points
    Goal(0, 1);
    EXPECT_EQ(popText->text, "+1,200");
}

// Two outer hits pay 100 and then 100 x 1.5 = 150. The step ends at 250, the whole match score,
// although the match mission was built with 50.
TEST_F(FreekickGoalTest, MissionStepFollowsTheScore) {
    GameData::currentGameStyle = KvGameStyle::Mission;
    const auto& chained = *profile->missionDailyData->chainedMissionState;
    ASSERT_FALSE(chained.empty());
    GameData::currentMissionState = MatchMission{chained[0].Id(), 50};
    target->hit = 1;
    Goal(0, 1);
    Goal(0, 1);
    EXPECT_EQ(profile->missionDailyData->GetMissionState(chained[0].Id())->CurrentStep(), 250);
}

// Each draw counts as either calm or windy; outOfRange is counted on top of that, so it is not
// part of the sum.
struct WindTally {
    int calm = 0, windy = 0, outOfRange = 0;
};

class WindTest : public ControlTest {
  protected:
    // Draws the wind repeatedly for the same number of kicks taken. The wind itself is not reset
    // between draws, so a draw that leaves it alone counts the old value again.
    WindTally Draw(int shots, int draws) {
        WindTally t;
        GameData::shootCount = shots;
        for (int i = 0; i < draws; ++i) {
            control->RandomWind();
            const float w = GameData::CurrentWind();
            if (w == 0)
                ++t.calm;
            else
                ++t.windy;
            if (w < -5 || w > 5) ++t.outOfRange;
        }
        return t;
    }
};

// shootCount holds the kicks already taken, so 3 stands for the fourth kick. With 4000 draws at
// 0.30 the standard deviation is about 0.007, so the tolerance of 0.04 lets a right chance pass
// nearly every time.
TEST_F(WindTest, SingleBlowsOnAboutThreeKicksInTenFromTheFourth) {
    GameData::currentGameStyle = KvGameStyle::Single;
    GameData::SetCurrentWind(2.5f);
    Draw(2, 50);
    EXPECT_FLOAT_EQ(GameData::CurrentWind(), 2.5f) << "the first kicks keep the wind";
    const WindTally t = Draw(3, 4000);
    EXPECT_NEAR(t.windy / 4000.0, 0.30, 0.04);
    EXPECT_EQ(t.outOfRange, 0);
}

// Versus starts one kick earlier than Single, at a shootCount of 2, and then no draw may be calm.
// The lowest and highest draws must come near -5 and 5, which shows that both directions and
// almost the full strength occur.
TEST_F(WindTest, VersusBlowsOnEveryKickFromTheThird) {
    GameData::currentGameStyle = KvGameStyle::Vs;
    GameData::SetCurrentWind(0);
    EXPECT_EQ(Draw(1, 50).windy, 0);
    float low = 0, high = 0;
    GameData::shootCount = 2;
    for (int i = 0; i < 2000; ++i) {
        control->RandomWind();
        low = std::min(low, GameData::CurrentWind());
        high = std::max(high, GameData::CurrentWind());
        ASSERT_NE(GameData::CurrentWind(), 0);
        ASSERT_LE(std::abs(GameData::CurrentWind()), 5);
    }
    EXPECT_LT(low, -4.5f);
    EXPECT_GT(high, 4.5f);
}

TEST_F(ControlTest, ClockStartTimeOverAndContinue) {
    GameData::currentGameStyle = KvGameStyle::Single;
    control->GameFreekickInit();
    // Moves the clock on before the start, so that a start time left at zero would not match the
    // current time.
    Frames(10, 0.1f);
    control->GameFreekickStart();
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
    EXPECT_FLOAT_EQ(GameData::gameStartTime, engine::Time::GameTime());
    EXPECT_EQ(Played(), (std::vector<std::string>{"startWhistle"}));

    control->FreekickTimeOver();
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Result);
    EXPECT_EQ(LastEvent(), "TIMEOVER");

    // 75 seconds in, no bonus earned: the continue leaves exactly 30 seconds.
    GameData::gameStartTime = engine::Time::GameTime() - 75;
    // The time left is the base time plus the bonus minus the time passed. With 30 left this gives
    // 60 + 45 - 75, so the bonus is raised by just what is needed to reach 30.
    control->GameFreekickRewradAdsContinue();
    EXPECT_FLOAT_EQ(GameData::bonusTime, 45);
    EXPECT_FLOAT_EQ(SubGameControl::FreekickTimeLeft(engine::Time::GameTime()), 30);
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
    EXPECT_FALSE(owner->IsFreekickTimeOver());
}

// The old score, bonus and kick count are set to non-zero values first, since otherwise the reset
// could not be seen. The fakes are placed before the init because its calls to them, and their
// order, are checked.
TEST_F(ControlTest, InitResetsTheMatchAndStagesTheFirstKick) {
    GameData::currentGameStyle = KvGameStyle::Single;
    GameData::SetCurrentScore(300);
    GameData::bonusTime = 15;
    GameData::shootCount = 7;
    Place<FakeShootPoint>("points");
    Place<FakeTarget>("target");
    Place<FakeBonus>("bonus");
    Place<FakeCamera>("camera");
    control->GameFreekickInit();
    EXPECT_EQ(GameData::CurrentScore(), 0);
    EXPECT_FLOAT_EQ(GameData::bonusTime, 0);
    EXPECT_EQ(static_cast<int>(GameData::shootCount), 0);
    EXPECT_EQ(GameData::leaderboardPlayerRank, -1);
    EXPECT_EQ(GameData::oldLevel, profile->Level());
    EXPECT_EQ(StageLog(), (std::vector<std::string>{
                              "ShootPointControl.SetPosition 0", "CameraControl.DeactiveBallTrail",
                              "FreekickTargetManager.HideTarget", "FreekickBonusManager.SetBonus"}));
    StageLog().clear();
    control->GameFreekickReady();
    EXPECT_EQ(StageLog(),
              (std::vector<std::string>{"CameraControl.PlayAnim fix", "FreekickTargetManager.ResetMode"}));
}

// No stage component is placed, so each handler has to get past the absent ones. The handlers run
// in the order of a real kick, and the goal point in Center without a target gives the 10 points.
TEST_F(ControlTest, AHandlerWhoseComponentsAreAbsentStillDoesItsOwnPart) {
    GameData::currentGameStyle = KvGameStyle::Single;
    control->GameFreekickInit();
    control->GameFreeckickNewPosition();
    control->GameFreekickShooting();
    GameData::lastGoalPoint = {0, 1, 0};
    control->GameFreekickGoal();
    control->GameFreekickShootResult();
    EXPECT_EQ(static_cast<int>(GameData::shootCount), 1);
    EXPECT_EQ(GameData::CurrentScore(), 10);
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Result);
}

// The screen opens only if the flag is set, time is running and the app is coming back. Each
// condition is broken in turn before all three are met.
TEST_F(ControlTest, ReturningToTheAppOpensThePauseScreenOnlyWhenAllowed) {
    auto* provider = Place<GameObjectProvider>("provider");
    auto* pause = engine::GameObject::Create("pause-inGame");
    pause->SetActive(false);
    provider->InsertObject(pause);

    control->OnApplicationPause(false);
    EXPECT_FALSE(pause->ActiveSelf()) << "the flag is off by default";

    control->SetRefocusPauseFlag(true);
    engine::Time::SetTimeScale(0);
    control->OnApplicationPause(false);
    EXPECT_FALSE(pause->ActiveSelf()) << "already paused";
    // Time must run again here, or the next check would pass because of the pause and not because
    // the app goes to the background.
    engine::Time::SetTimeScale(1);
    control->OnApplicationPause(true);
    EXPECT_FALSE(pause->ActiveSelf()) << "going to the background";
    control->OnApplicationPause(false);
    EXPECT_TRUE(pause->ActiveSelf());

    // Hidden again, so that the last check can tell whether the screen was reopened after the
    // controller was switched off and on.
    pause->SetActive(false);
    control->gameObject()->SetActive(false);
    control->gameObject()->SetActive(true);
    control->OnApplicationPause(false);
    EXPECT_FALSE(pause->ActiveSelf()) << "enabling the controller clears the flag";
}

TEST_F(ControlTest, BackgroundLoadedAndVersusShootResultReachTheMachine) {
    control->BGTrackLoaded();
    EXPECT_EQ(LastEvent(), "BG_LOADED");
    GameData::SetCurrentScore(2);
    control->GameVSShootResult(true);
    EXPECT_EQ(GameData::CurrentScore(), 3);
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Result);
    EXPECT_EQ(LastEvent(), "CONTINUE");

    // The screens below the controller reach it, and its machine, through the bridge.
    EXPECT_EQ(bridge::SubMachine(), control->fsm.Get());
    // The last event was CONTINUE, so TIMEOVER afterwards shows that the call by name reached the
    // controller and, through it, the machine.
    ASSERT_TRUE(bridge::CallTargetMethod(bridge::kSubGameControlType, "FreekickTimeOver"));
    EXPECT_EQ(LastEvent(), "TIMEOVER");
}
