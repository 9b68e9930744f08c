// The versus free kick: who kicks, where each kick is recorded, sudden death and the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/catalog/LeagueStatic.h"
#include "game/core/GameObjectProvider.h"
#include "game/match/control/ControlFixture.h"

using namespace controltest;

// Runs the versus free kick without its graph by calling the control's handlers directly, in the
// order one kick needs them: wind, new position, the opponent's aim when the user keeps, the shot,
// then goal or no goal. The handlers pass their state through the static GameData, where the play
// order decides which of the two score lists is the user's. Tests either play kicks through
// PlayKick or write the lists themselves and ask only for the result.
class VersusTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        GameData::currentGameStyle = KvGameStyle::Vs;
        GameData::currentLeagueNum = 1;
        control->GameVSFreekickInit();
    }
    // Plays one kick through the handlers; returns whether the user was keeping.
    bool PlayKick(bool goal) {
        control->RandomWind();
        control->GameVSFreeckickNewPosition();
        // Read after the new position is set, because the roles swap with the kick: in order 0 the
        // user shoots kick 1 and keeps on kick 2.
        const bool keeping = owner->ISKeeper();
        if (keeping) {
            control->AIShooting();
            EXPECT_EQ(LastEvent(), "SHOOT");
        }
        control->GameVSFreekickShooting();
        if (goal) {
            GameData::lastGoalPoint = {0, 1, 0};
            control->GameVSFreekickGoal();
        } else {
            control->GameVSFreekickNogoal();
        }
        return keeping;
    }
};

TEST_F(VersusTest, KickOrderAndRecordingForBothPlayOrders) {
    for (int order : {0, 1}) {
        // Starts the count over for the second order. Without that its kicks would be recorded as
        // 5 to 8 and the lists would hold four entries instead of two.
        control->GameVSFreekickInit();
        // Set after the init, so that the order under test is the one in force when the kicks
        // start.
        GameData::vsFreekickPlayOrder = order;
        std::vector<bool> keeping;
        for (bool goal : {true, false, false, true}) keeping.push_back(PlayKick(goal));
        // Order 1: the opponent takes the odd kicks, so the user keeps on the first and third.
        const bool opp = order == 1;
        EXPECT_EQ(keeping, (std::vector<bool>{opp, !opp, opp, !opp})) << "order " << order;
        EXPECT_EQ(GameData::firstPlayerScoreList, (std::vector<bool>{true, false})) << "kicks 1 and 3";
        EXPECT_EQ(GameData::secondPlayerScoreList, (std::vector<bool>{false, true})) << "kicks 2 and 4";
    }
}

// The kick is drawn at random, so many draws check its bounds: whole speeds from 25 to 34 and
// spins from 0 to 19, both ends allowed.
TEST_F(VersusTest, AIShootingAimsIntoTheBoxWithADrawnKick) {
    auto* points = Place<FakeShootPoint>("points");
    points->shootArea = {0.5f, 1.5f, 20};
    for (int i = 0; i < 200; ++i) {
        control->AIShooting();
        ASSERT_EQ(GameData::endPoint, points->shootArea);
        ASSERT_GE(GameData::playerSpeed, 25);
        ASSERT_LE(GameData::playerSpeed, 34);
        ASSERT_EQ(GameData::playerSpeed, std::floor(GameData::playerSpeed));
        ASSERT_GE(GameData::playerSpin, 0);
        ASSERT_LE(GameData::playerSpin, 19);
    }
}

TEST_F(VersusTest, AKickRecordedAgainKeepsItsLastOutcome) {
    // Odd kicks belong to the first list at index (3 - 1) / 2 = 1. The outcome handlers leave the
    // count alone, so both calls below record kick 3.
    GameData::shootCount = 3;
    control->GameVSFreekickNogoal();
    ASSERT_EQ(GameData::firstPlayerScoreList, (std::vector<bool>{false}))
        << "index 1 is past the end of an empty list: appended";
    // With two entries index 1 exists, so the goal overwrites it and the list keeps its length.
    GameData::firstPlayerScoreList = {false, false};
    GameData::lastGoalPoint = {0, 5, 0};  // over the bar still counts as the kick's goal event
    control->GameVSFreekickGoal();
    EXPECT_EQ(GameData::firstPlayerScoreList, (std::vector<bool>{false, true}));
}

TEST_F(VersusTest, SuddenDeathAfterALevelShootOut) {
    // The user takes the odd kicks, which score on 1, 3 and 5; the opponent scores on 2, 6 and 8.
    GameData::vsFreekickPlayOrder = 0;
    // 3-3 after five kicks each.
    const bool kicks[] = {true, true, true, false, true, true, false, true, false, false};
    std::vector<int> types;
    for (bool goal : kicks) {
        PlayKick(goal);
        // Asked after each kick: 1 means the shoot-out goes on, 2 that it is level after ten
        // kicks, 0 that it is decided.
        types.push_back(owner->GetVSFreekickGameOverType());
    }
    EXPECT_EQ(types.back(), 2);
    EXPECT_EQ(std::count(types.begin(), types.end() - 1, 1), 9) << "no early decision at 3-3";
    auto* provider = Place<GameObjectProvider>("provider");
    auto* board = Place<FakeVsBoard>("vs-freekick-top");
    // The board has to be registered before overtime starts, since the control is given no pointer
    // to it.
    provider->InsertObject(board->gameObject());
    control->GameVSFreekickFirstOverTime();
    EXPECT_EQ(board->resets, 1) << "the board clears its marks for sudden death";

    PlayKick(true);
    EXPECT_EQ(owner->GetVSFreekickGameOverType(), 1) << "the second kicker may still answer";
    PlayKick(false);
    EXPECT_EQ(owner->GetVSFreekickGameOverType(), 0);
    EXPECT_TRUE(SubGameControl::IsUserVsWinner()) << "the user kicked first and scored kick 11";
}

TEST_F(VersusTest, AWinPaysTheLeagueFeeTwiceAndReportsTheLeagueCoins) {
    fake->signedIn = true;
    GameData::vsFreekickPlayOrder = 1;  // the user kicks second
    // The user owns the second list here and wins 3-1, so a result that read the lists without the
    // play order would count this as a loss.
    GameData::firstPlayerScoreList = {true, false, false, false, false};
    GameData::secondPlayerScoreList = {true, true, false, true, false};
    GameData::shootCount = 10;
    LeagueStatic* league = LeagueStatic::GetLeagueStatic(KvGameMode::Freekick, 1);
    ASSERT_NE(league, nullptr);
    ASSERT_TRUE(profile->freekickRecord);
    const int coins = profile->Coin();
    const int exp = profile->Exp();
    const int level = profile->Level();
    const int64_t earned = profile->freekickRecord->totalEarnCoinsFromLeague;

    control->GameVSFreekickResult();

    EXPECT_EQ(profile->Coin(), coins + 2 * league->gameFee);
    EXPECT_EQ(static_cast<int64_t>(profile->freekickRecord->totalEarnCoinsFromLeague),
              earned + 2 * league->gameFee);
    // Three goals give 3 * 5 = 15. The gain may also cross a level, after which the experience
    // need not be the old value plus 15, so a higher level passes too.
    EXPECT_TRUE(profile->Level() > level || profile->Exp() == exp + 15)
        << "five experience per goal of the user";
    EXPECT_EQ(profile->missionDailyData->GetMissionState("freekickVsWins")->CurrentStep(), 1);
    // The report carries the running total of league coins including this win, not the amount just
    // paid.
    const std::string report =
        "ReportScore leaderboard_freekick_versus " + std::to_string(earned + 2 * league->gameFee);
    EXPECT_NE(std::find(fake->log.begin(), fake->log.end(), report), fake->log.end());
}

// Play order 0 makes the first list the user's: one goal against three, so 1 * 5 experience, no
// coins and no step in the daily wins mission.
TEST_F(VersusTest, ALossPaysOnlyExperience) {
    GameData::vsFreekickPlayOrder = 0;
    GameData::firstPlayerScoreList = {true, false, false};
    GameData::secondPlayerScoreList = {true, true, true};
    const int coins = profile->Coin();
    const int exp = profile->Exp();
    control->GameVSFreekickResult();
    EXPECT_EQ(profile->Coin(), coins);
    EXPECT_EQ(profile->Exp(), exp + 5);
    EXPECT_EQ(profile->missionDailyData->GetMissionState("freekickVsWins")->CurrentStep(), 0);
}
