/*
 * Asks the profile owner the yes/no and number questions about a match: whether a shoot-out or
 * timed game is over, who won, which style and mode are on, and whether a level or mission was
 * completed. The match state lives in static members of GameData, so each test writes it there and
 * then queries the owner. Level and mission progress come from the owner's profile instead, which
 * is why every test begins with StartedOwner().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/DataClassFixture.h"

namespace {

using testsupport::DataClassTest;

// Lays out a versus shoot-out of `kicks` kicks in which the first kicker scored `first` and the
// second `second` (goals first, misses after, in each player's list).
void Shootout(int kicks, int first, int second) {
    // The first kicker takes the extra kick of an odd count: 7 kicks split into 4 and 3.
    const int firstKicks = (kicks + 1) / 2;
    const int secondKicks = kicks / 2;
    GameData::firstPlayerScoreList.clear();
    GameData::secondPlayerScoreList.clear();
    // Four kicks with two goals give true, true, false, false. A goal count above the kicker's
    // number of kicks would be cut off, so the rows must stay within it.
    for (int i = 0; i < firstKicks; ++i) GameData::firstPlayerScoreList.push_back(i < first);
    for (int i = 0; i < secondKicks; ++i) GameData::secondPlayerScoreList.push_back(i < second);
    GameData::shootCount = kicks;
}

// The two answers are separate. Every row that is over has type 0, but type 0 does not imply over:
// 7 kicks at 0-2 and 9 kicks at 3-4 give 0 while the other query still says false.
struct Row {
    int kicks, first, second;
    int type;       // GetVSFreekickGameOverType
    bool gameOver;  // IsVSFreekickGameOver
};

TEST_F(DataClassTest, VersusShootoutFollowsEveryRowOfTheTable) {
    DataClass* owner = StartedOwner();
    // A lead decides once the other side cannot catch up within five kicks each. After 6 kicks at
    // 3-0 the second has two left, and 0 + 2 < 3. After 8 at 3-1 one is left, and 1 + 1 < 3. After
    // 9 at 4-3 the second can still level, so play goes on. Type 2 appears in one row, level at
    // 4-4 after ten kicks.
    const std::vector<Row> rows = {
        {0, 0, 0, 1, false},  {3, 2, 0, 1, false},  {5, 3, 0, 1, false},   // too early to decide
        {6, 2, 0, 1, false},  {6, 3, 0, 0, true},   {6, 0, 3, 0, true},    // three each: a lead of 3
        {7, 2, 0, 1, false},  {7, 3, 0, 0, true},                          // first ahead after 4 v 3
        {7, 0, 2, 0, false},  {7, 1, 2, 1, false},  {7, 0, 3, 0, true},    // second ahead: 2 decides
        {8, 2, 1, 1, false},  {8, 3, 1, 0, true},   {8, 1, 3, 0, true},    // four each: a lead of 2
        {9, 3, 3, 1, false},  {9, 4, 3, 1, false},  {9, 4, 2, 0, true},    // first ahead after 5 v 4
        {9, 3, 4, 0, false},  {9, 2, 4, 0, true},                          // second ahead: 1 decides
        {10, 4, 4, 2, false}, {10, 5, 4, 0, true},  {10, 3, 4, 0, true},   // sudden death or over
        {11, 5, 4, 1, false}, {11, 5, 5, 1, false}, {13, 7, 5, 1, false},  // odd: the answer kick
        {12, 5, 5, 1, false}, {12, 6, 5, 0, true},  {12, 5, 6, 0, true},   // even: level plays on
        {14, 6, 6, 1, false}, {14, 7, 6, 0, true},
    };
    for (const Row& r : rows) {
        Shootout(r.kicks, r.first, r.second);
        SCOPED_TRACE(std::to_string(r.kicks) + " kicks at " + std::to_string(r.first) + "-" +
                     std::to_string(r.second));
        EXPECT_EQ(owner->GetVSFreekickGameOverType(), r.type);
        EXPECT_EQ(owner->IsVSFreekickGameOver(), r.gameOver);
    }
}

TEST_F(DataClassTest, VersusQueriesLetTheBoardRedrawBeforeDeciding) {
    DataClass* owner = StartedOwner();
    Shootout(6, 3, 0);
    std::vector<int> seenKicks;
    // The handler notes the kick count whenever the score event is raised. Two entries of 6 show
    // that each query raises it once, with the laid-out state in place.
    GameData::OnScoreDataChange.OnAction(
        kv::KvHandler<>::Keyed(1, [&seenKicks] { seenKicks.push_back(GameData::shootCount); }));
    owner->GetVSFreekickGameOverType();
    owner->IsVSFreekickGameOver();
    EXPECT_EQ(seenKicks, (std::vector<int>{6, 6}));
}

TEST_F(DataClassTest, FreekickClockRunsOnlyOncePlayStarted) {
    DataClass* owner = StartedOwner();
    // Longer than the limit and bonus together, so a clock counting from the scene's start would
    // already have run out.
    Frames(300, 0.25f);  // 75 s in the scene before the whistle
    EXPECT_FALSE(owner->IsFreekickTimeOver());

    GameData::gameStartTime = engine::Time::GameTime();
    GameData::bonusTime = 5;
    // Steps of 0.25 add up exactly in binary floating point, so the boundary at 65 is hit without
    // rounding error. The limit is 60 seconds: at 64 the time would be over without the 5 bonus
    // seconds.
    Frames(236, 0.25f);  // 59 s
    EXPECT_FALSE(owner->IsFreekickTimeOver());
    Frames(20, 0.25f);  // 64 s: inside the bonus
    EXPECT_FALSE(owner->IsFreekickTimeOver());
    Frames(4, 0.25f);  // 65 s: limit plus bonus reached
    EXPECT_TRUE(owner->IsFreekickTimeOver());
}

TEST_F(DataClassTest, SimpleQueriesReadTheMatchState) {
    DataClass* owner = StartedOwner();
    EXPECT_FALSE(owner->IsRewardsContinueAvailable());

    // The winner is given as a sign: 1 when the own score is higher, -1 when the other one is, 0
    // when level.
    const std::vector<std::pair<std::pair<int, int>, int>> scores = {{{3, 1}, 1}, {{1, 3}, -1}, {{2, 2}, 0}};
    for (const auto& [score, winner] : scores) {
        GameData::SetCurrentScore(score.first);
        GameData::SetCurrentOtherScore(score.second);
        EXPECT_EQ(owner->WhoisWindVSDribblePlayer(), winner);
    }

    GameData::isKeeperPlay = true;
    EXPECT_TRUE(owner->ISKeeper());
    GameData::isKeeperPlay = false;
    EXPECT_FALSE(owner->ISKeeper());

    GameData::currentGameStyle = KvGameStyle::Single;
    EXPECT_EQ(owner->GetCurrentGameStyle(), 0);
    GameData::currentGameStyle = KvGameStyle::Vs;
    EXPECT_EQ(owner->GetCurrentGameStyle(), 1);
    GameData::currentGameStyle = KvGameStyle::Mission;
    EXPECT_EQ(owner->GetCurrentGameStyle(), 2);
    // Dribble comes first, so the later 0 for Freekick shows a change and not merely a starting
    // value.
    GameData::currentGameMode = KvGameMode::Dribble;
    EXPECT_EQ(owner->GetCurrentGameMode(), 1);
    GameData::currentGameMode = KvGameMode::Freekick;
    EXPECT_EQ(owner->GetCurrentGameMode(), 0);
}

TEST_F(DataClassTest, LevelUpComparesTheLevelTheMatchBeganWith) {
    DataClass* owner = StartedOwner();
    owner->userData->SetLevel(3);
    GameData::oldLevel = 3;
    EXPECT_FALSE(owner->HasLevelUp());
    owner->userData->SetLevel(4);
    EXPECT_TRUE(owner->HasLevelUp());
    // Level 4 against 5 must be false, so the test is for a higher level and not just a different
    // one.
    GameData::oldLevel = 5;
    EXPECT_FALSE(owner->HasLevelUp());
}

TEST_F(DataClassTest, ChainedMissionCompleteOnlyInMissionStyle) {
    DataClass* owner = StartedOwner();
    // A reference into the profile, so the steps set below are what the owner sees.
    auto& chained = *owner->userData->missionDailyData->chainedMissionState;
    ASSERT_FALSE(chained.empty());
    auto& state = chained.front();
    ASSERT_TRUE(state.target);
    // The match refers to its mission by id, and the owner finds the progress under that id in the
    // profile.
    GameData::currentMissionState = MatchMission{state.Id(), state.target->goal};

    GameData::currentGameStyle = KvGameStyle::Mission;
    // One step short of the goal is not complete; reaching the goal exactly is.
    state.SetCurrentStep(state.target->goal - 1);
    EXPECT_FALSE(owner->IsChainedMissionComplete());
    state.SetCurrentStep(state.target->goal);
    EXPECT_TRUE(owner->IsChainedMissionComplete());

    // The step still stands at the goal from here on, so each false below comes from the style or
    // the unknown id alone.
    GameData::currentGameStyle = KvGameStyle::Vs;
    EXPECT_FALSE(owner->IsChainedMissionComplete());
    GameData::currentGameStyle = KvGameStyle::Mission;
    GameData::currentMissionState = MatchMission{"noSuchMission", 1};
    EXPECT_FALSE(owner->IsChainedMissionComplete());
}

}  // namespace
