// The end of a single or mission free kick: rewards, records, daily and chained missions, the
// double-score offer and the leaderboards.
#include <gtest/gtest.h>

#include "game/match/control/ControlFixture.h"

using namespace controltest;

// Starts each test from an initialised Single match while signed out. Tests that need the services
// sign in themselves, after this init has run.
class ResultTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        GameData::currentGameStyle = KvGameStyle::Single;
        control->GameFreekickInit();
        // Record() dereferences this pointer, and a fatal failure in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(profile->freekickRecord);
    }
    GameRecordData& Record() { return *profile->freekickRecord; }
    int SingleMissionStep() {
        return profile->missionDailyData->GetMissionState("freekickSingleScore")->CurrentStep();
    }
};

// Four goals pay 40 coins and 20 experience, so 10 and 5 per goal, whatever the score. The score
// feeds the records and the daily mission: the total goes from 1000 to 1250 and then 1850, the
// mission from 0 to 250 and then 850.
TEST_F(ResultTest, PaysPerGoalAndKeepsTheRecords) {
    Record().bestSingleScore = 500;
    Record().totalSingleScore = 1000;
    const int coins = profile->Coin();
    const int exp = profile->Exp();
    const int level = profile->Level();
    GameData::goalCount = 4;
    GameData::SetCurrentScore(250);

    control->GameFreekickResult();

    EXPECT_EQ(profile->Coin(), coins + 40);
    // A level gained on the way may change the experience counter, so either a higher level or
    // exactly 20 more is accepted.
    EXPECT_TRUE(profile->Level() > level || profile->Exp() == exp + 20);
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 500) << "250 does not beat 500";
    EXPECT_EQ(static_cast<int64_t>(Record().totalSingleScore), 1250);
    EXPECT_EQ(SingleMissionStep(), 250);

    GameData::SetCurrentScore(600);
    control->GameFreekickResult();
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 600);
    EXPECT_EQ(static_cast<int64_t>(Record().totalSingleScore), 1850);
    const auto* mission = profile->missionDailyData->GetMissionState("freekickSingleScore");
    EXPECT_TRUE(mission->IsComplete());
    EXPECT_EQ(mission->CurrentStep(), 850);

    // A complete mission takes no more steps.
    control->GameFreekickResult();
    EXPECT_EQ(SingleMissionStep(), 850);
}

// Being signed in matters here: the empty request log then comes from the Mission style and not
// from a missing sign-in.
TEST_F(ResultTest, MissionStyleSkipsTheDailyMissionAndTheLeaderboard) {
    fake->signedIn = true;
    GameData::currentGameStyle = KvGameStyle::Mission;
    GameData::SetCurrentScore(400);
    fake->log.clear();
    control->GameFreekickResult();
    EXPECT_EQ(SingleMissionStep(), 0);
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 400) << "the record still counts";
    EXPECT_TRUE(fake->log.empty());
}

// The first result adds 350 to the total, 2000 to 2350. Doubling adds only the second 350, giving
// 2700, and not the full 700 again. The best score is compared with the doubled 700, which beats
// the 500 that 350 did not.
TEST_F(ResultTest, DoubleScoreDoublesTheMatchAndTheRecordsButNotThePay) {
    Record().bestSingleScore = 500;
    Record().totalSingleScore = 2000;
    GameData::goalCount = 3;
    GameData::SetCurrentScore(350);
    control->GameFreekickResult();
    ASSERT_EQ(static_cast<int64_t>(Record().totalSingleScore), 2350);
    // Read after the first result has paid, so that any further coins would come from the
    // doubling.
    const int coins = profile->Coin();

    control->GameFreekickResultDoubleScore();

    EXPECT_EQ(GameData::CurrentScore(), 700);
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 700);
    EXPECT_EQ(static_cast<int64_t>(Record().totalSingleScore), 2700);
    EXPECT_EQ(profile->Coin(), coins);
}

// The same result call is made twice, and only the mission's own step differs. Below the goal the
// chain stays where it is; with the step at the goal it moves on by one.
TEST_F(ResultTest, ChainedMissionAdvancesOnlyWhenComplete) {
    GameData::currentGameStyle = KvGameStyle::Mission;
    const auto& chained = *profile->missionDailyData->chainedMissionState;
    ASSERT_FALSE(chained.empty());
    const std::string id = chained[0].Id();
    GameData::currentMissionState = MatchMission{id, chained[0].target->goal};
    const int step = profile->missionDailyData->chainedMissionStep;

    control->GameMissionResult();
    EXPECT_EQ(static_cast<int>(profile->missionDailyData->chainedMissionStep), step);

    profile->missionDailyData->SetMissionStep(id, chained[0].target->goal);
    control->GameMissionResult();
    EXPECT_EQ(static_cast<int>(profile->missionDailyData->chainedMissionStep), step + 1);
}

// The page is loaded by the init and used by the result, so the ranking needs both calls in that
// order while signed in.
TEST_F(ResultTest, LeaderboardsOnlyWhenSignedIn) {
    GameData::SetCurrentScore(700);
    control->GameFreekickResult();
    EXPECT_EQ(GameData::leaderboardPlayerRank, -1);
    EXPECT_TRUE(fake->log.empty()) << "signed out: no requests";

    fake->signedIn = true;
    services->playerInfo.id = "player-1";
    gameservices::ScorePage page;
    page.valid = true;
    // Each row is a user, a value and a rank. The player's 100 at rank 3 is older than the new
    // best, so the rank has to be worked out again from the values.
    page.scores = {{"a", 900, 1}, {"b", 600, 2}, {"player-1", 100, 3}};
    page.playerScore = gameservices::Score{"player-1", 100, 3};
    fake->pages["leaderboard_freekick_single"] = page;

    // The init in SetUp ran signed out and loaded nothing, so it is repeated now that the page is
    // in place.
    control->GameFreekickInit();
    EXPECT_EQ(fake->log, (std::vector<std::string>{"LoadScores leaderboard_freekick_single"}));
    GameData::SetCurrentScore(800);
    control->GameFreekickResult();
    EXPECT_EQ(GameData::leaderboardPlayerRank, 2) << "best 800 sits between 900 and 600";
    ASSERT_TRUE(GameData::leaderboardOthersScore);
    EXPECT_EQ(GameData::leaderboardOthersScore->userId, "a");
    EXPECT_EQ(GameData::leaderboardOthersScore->value, 900);
}

// A best of 1000 passes the 900 at the top, which leaves nobody above to compare with. The next
// player below is taken instead, and not the player's own old row of 100.
TEST_F(ResultTest, TheFirstPlaceIsComparedWithTheSecond) {
    fake->signedIn = true;
    services->playerInfo.id = "player-1";
    gameservices::ScorePage page;
    page.valid = true;
    page.scores = {{"a", 900, 1}, {"player-1", 100, 2}};
    page.playerScore = gameservices::Score{"player-1", 100, 2};
    fake->pages["leaderboard_freekick_single"] = page;
    control->GameFreekickInit();
    GameData::SetCurrentScore(1000);
    control->GameFreekickResult();
    EXPECT_EQ(GameData::leaderboardPlayerRank, 1);
    ASSERT_TRUE(GameData::leaderboardOthersScore);
    EXPECT_EQ(GameData::leaderboardOthersScore->userId, "a");
}

// Signing in after the init leaves no page to rank against, so the result sends the request itself
// and the rank stays at -1.
TEST_F(ResultTest, WithoutACachedPageTheRankingIsLoadedAgain) {
    fake->signedIn = true;
    control->GameFreekickResult();
    EXPECT_EQ(GameData::leaderboardPlayerRank, -1);
    EXPECT_EQ(fake->log, (std::vector<std::string>{"LoadScores leaderboard_freekick_single"}));
}

// The winner's face goes to the character the user controls if the user won, and to the other one
// if not. In Single the user is the kicker and needs more than 100 points, so 101 wins and 100
// loses.
TEST_F(ResultTest, OutroShowsTheUsersResultOnTheUsersCharacter) {
    struct Case {
        KvGameStyle style;
        int score;
        bool keeperPlay;
        int order;
        std::vector<bool> first, second;
        int kickerFace, keeperFace;  // 1 the winner's face, 2 the loser's
    };
    // In versus, order 0 makes the user the first kicker and 1 the second, which decides whose
    // list is the user's. In the fourth row the user is second and missed while the first scored,
    // so the kicker gets the loser's face.
    const Case cases[] = {
        {KvGameStyle::Single, 101, false, 0, {}, {}, 1, 2},
        {KvGameStyle::Single, 100, false, 0, {}, {}, 2, 1},
        {KvGameStyle::Vs, 0, false, 0, {true}, {false}, 1, 2},
        {KvGameStyle::Vs, 0, false, 1, {true}, {false}, 2, 1},
        // The user keeps for the last kick and won as the second kicker: the keeper cheers.
        {KvGameStyle::Vs, 0, true, 1, {false}, {true}, 2, 1},
        {KvGameStyle::Vs, 0, true, 1, {true}, {false}, 1, 2},
    };
    Place<FakeShootPoint>("points");
    auto* kicker = Place<FakeOutfit>("kicker");
    auto* keeper = Place<FakeOutfit>("keeper");
    // The outro is given its two characters through these references, so they are set before the
    // first row runs.
    GameData::playerObj.Reset(kicker->gameObject());
    GameData::keeperObj.Reset(keeper->gameObject());
    int row = 0;
    for (const Case& c : cases) {
        GameData::currentGameStyle = c.style;
        GameData::SetCurrentScore(c.score);
        GameData::isKeeperPlay = c.keeperPlay;
        GameData::vsFreekickPlayOrder = c.order;
        GameData::firstPlayerScoreList = c.first;
        GameData::secondPlayerScoreList = c.second;
        // All rows share one match, so without clearing here the second row would already find two
        // whistles and two stage calls.
        mixer->ClearHistory();
        StageLog().clear();
        control->GameFreekickShootOutro();
        EXPECT_EQ(Played(), (std::vector<std::string>{"endWhistle"}));
        EXPECT_EQ(StageLog(), (std::vector<std::string>{"ShootPointControl.ObjToSetPosition"}));
        EXPECT_EQ(kicker->face, c.kickerFace) << "row " << row;
        EXPECT_EQ(keeper->face, c.keeperFace) << "row " << row;
        ++row;
    }
}
