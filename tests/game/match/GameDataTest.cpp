/*
 * Checks the static match state: which values each way of starting a match resets, which it leaves
 * alone and which change events fire on the way. Since the state belongs to no instance, each test
 * starts and ends with ResetAll, and the reset tests first move values away from their defaults so
 * that a skipped reset shows. The other tests cover results worked out from this state, namely the
 * dribble pass point, the shoot-out scores and the drawn kicking order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/match/GameData.h"
#include "platform/engine/Random.h"

namespace {

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override { GameData::ResetAll(); }
    // ResetAll also drops the event subscribers, so a handler that captured a test's local
    // variables cannot be called by a later test.
    void TearDown() override { GameData::ResetAll(); }

    // Every value a match init may touch, away from its reset value.
    static void Dirty() {
        // Neither of the reset values: ResetAll leaves a rank of 0, while a match init leaves -1.
        GameData::leaderboardPlayerRank = 3;
        GameData::leaderboardOthersScore = LeaderboardScoreEntry{"other", 900, 2};
        GameData::gamePlayCount = 6;
        GameData::oldLevel = 1;
        GameData::oldExp = 2;
        GameData::gameProgress = KvGameProgress::Result;
        GameData::isKeeperPlay = true;
        GameData::vsFreekickPlayOrder = 1;
        GameData::goalCount = 4;
        // The setters fire their change events as well, so calling Dirty with handlers subscribed
        // would add to what they record.
        GameData::SetCurrentScore(120);
        GameData::SetCurrentOtherScore(80);
        GameData::SetCurrentStageScore(7);
        GameData::SetCurrentCombo(3);
        GameData::SetCurrentWind(-2.5f);
        GameData::SetCurrentStageNum(2);
        GameData::scoreBeforeContinue = 5;
        GameData::rewardsAdContinueNum = 1;
        GameData::shootCount = 9;
        GameData::gameStartTime = 12.5f;
        GameData::bonusTime = 4;
        GameData::lastGoalArea = GoalArea::Top;
        GameData::firstPlayerScoreList = {true, false};
        GameData::secondPlayerScoreList = {true};
    }
};

TEST_F(GameDataTest, StartsAtZeroValuesAndEmptyLists) {
    EXPECT_EQ(GameData::leaderboardPlayerRank, 0);
    EXPECT_FALSE(GameData::leaderboardOthersScore);
    // Before a match is chosen, mode and style already hold valid values, so code that reads them
    // too early sees a versus free kick and gets no error.
    EXPECT_EQ(GameData::currentGameMode, KvGameMode::Freekick);
    EXPECT_EQ(GameData::currentGameStyle, KvGameStyle::Vs);
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Ready);
    EXPECT_EQ(GameData::lastGoalArea, GoalArea::NoHit);
    EXPECT_EQ(GameData::CurrentScore(), 0);
    EXPECT_EQ(GameData::CurrentWind(), 0.f);
    EXPECT_FALSE(GameData::ballObj);
    // An empty list counts as no goals.
    EXPECT_EQ(GameData::GetFirstScore(), 0);
    EXPECT_EQ(GameData::GetSecondScore(), 0);
}

TEST_F(GameDataTest, PropertiesStoreFirstThenFireEveryTime) {
    // Describes a property through floats, so that the int properties and the float wind can share
    // one loop. The test values 3 and -4 convert exactly in both directions.
    struct Prop {
        const char* name;
        std::function<void(float)> set;
        std::function<float()> get;
        std::function<void(std::vector<float>*)> listen;
    };
    // Declared before the table and kept outside the loop because the subscribed handlers hold a
    // pointer to it and stay subscribed after their own turn.
    std::vector<float> got;
    std::vector<float> seenInsideHandler;
    const std::vector<Prop> props = {
        {"CurrentStageNum", [](float v) { GameData::SetCurrentStageNum(static_cast<int>(v)); },
         [] { return static_cast<float>(GameData::CurrentStageNum()); },
         [](std::vector<float>* out) {
             GameData::OnCurrentStageNum.OnAction(
                 kv::KvHandler<int>::Keyed(1, [out](int v) { out->push_back(v); }));
         }},
        {"CurrentScore", [](float v) { GameData::SetCurrentScore(static_cast<int>(v)); },
         [] { return static_cast<float>(GameData::CurrentScore()); },
         [](std::vector<float>* out) {
             GameData::OnScoreChange.OnAction(
                 kv::KvHandler<int>::Keyed(1, [out](int v) { out->push_back(v); }));
         }},
        {"CurrentOtherScore", [](float v) { GameData::SetCurrentOtherScore(static_cast<int>(v)); },
         [] { return static_cast<float>(GameData::CurrentOtherScore()); },
         [](std::vector<float>* out) {
             GameData::OnOtherScoreChange.OnAction(
                 kv::KvHandler<int>::Keyed(1, [out](int v) { out->push_back(v); }));
         }},
        {"CurrentStageScore", [](float v) { GameData::SetCurrentStageScore(static_cast<int>(v)); },
         [] { return static_cast<float>(GameData::CurrentStageScore()); },
         [](std::vector<float>* out) {
             GameData::OnStageScoreChange.OnAction(
                 kv::KvHandler<int>::Keyed(1, [out](int v) { out->push_back(v); }));
         }},
        {"CurrentCombo", [](float v) { GameData::SetCurrentCombo(static_cast<int>(v)); },
         [] { return static_cast<float>(GameData::CurrentCombo()); },
         [](std::vector<float>* out) {
             GameData::OnCurrentComboChange.OnAction(
                 kv::KvHandler<int>::Keyed(1, [out](int v) { out->push_back(v); }));
         }},
        {"CurrentWind", [](float v) { GameData::SetCurrentWind(v); }, [] { return GameData::CurrentWind(); },
         [](std::vector<float>* out) {
             GameData::OnCurrentWindChange.OnAction(
                 kv::KvHandler<float>::Keyed(1, [out](float v) { out->push_back(v); }));
         }},
    };
    for (const auto& p : props) {
        got.clear();
        p.listen(&got);
        p.set(3);
        p.set(3);  // unchanged: fires again
        p.set(-4);
        // Three sets must give three calls; leaving out the repeated value would give only 3 and
        // -4.
        EXPECT_EQ(got, (std::vector<float>{3, 3, -4})) << p.name;
        EXPECT_EQ(p.get(), -4.f) << p.name;
    }
    // Handlers already read the new value.
    int seen = -1;
    // Key 1 is already in use on this event by the handler from the loop, so this one takes
    // another.
    GameData::OnScoreChange.OnAction(
        kv::KvHandler<int>::Keyed(2, [&seen](int) { seen = GameData::CurrentScore(); }));
    // If the event fired before the value was stored, a handler reading the property would still
    // get the -4 left by the loop and not 42.
    GameData::SetCurrentScore(42);
    EXPECT_EQ(seen, 42);
}

// What each match init must leave: true = reset, false = untouched.
struct InitRow {
    const char* name;
    std::function<void()> init;
    // Each flag covers values that are checked together: clockAndBonus is gameStartTime and
    // bonusTime, keeperAndOrder is isKeeperPlay and vsFreekickPlayOrder, and scoreLists is the
    // lists of both players.
    bool stageNum, stageScore, otherScore, clockAndBonus, keeperAndOrder, scoreLists;
};

TEST_F(GameDataTest, EachMatchInitResetsItsRowAndLeavesTheRest) {
    // The free kicks reset the clock, the bonus time and the keeper role but keep the stage
    // values; the dribbles do the reverse. Of the four, only versus dribble clears the other score
    // and only versus free kick empties the score lists.
    const InitRow rows[] = {
        {"free kick", [] { GameData::ResetForFreekick(5, 340); }, false, false, false, true, true, false},
        {"versus free kick", [] { GameData::ResetForVsFreekick(5, 340); }, false, false, false, true, true,
         true},
        {"dribble", [] { GameData::ResetForDribble(5, 340); }, true, true, false, false, false, false},
        {"versus dribble", [] { GameData::ResetForVsDribble(5, 340); }, true, true, true, false, false,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Needed again for each row: a value already at zero from the row before would pass as
        // reset even if this init skipped it.
        Dirty();
        row.init();
        // Common to all.
        EXPECT_EQ(GameData::leaderboardPlayerRank, -1);
        EXPECT_FALSE(GameData::leaderboardOthersScore);
        // The play count is raised, not reset, so the 6 from Dirty becomes 7. The old level and
        // exp take the two arguments, 5 and 340, in that order.
        EXPECT_EQ(GameData::gamePlayCount, 7);
        EXPECT_EQ(GameData::oldLevel, 5);
        EXPECT_EQ(GameData::oldExp, 340);
        EXPECT_EQ(GameData::gameProgress, KvGameProgress::Ready);
        EXPECT_EQ(GameData::goalCount, 0);
        EXPECT_EQ(GameData::CurrentScore(), 0);
        EXPECT_EQ(GameData::CurrentCombo(), 0);
        EXPECT_EQ(GameData::CurrentWind(), 0.f);
        EXPECT_EQ(GameData::scoreBeforeContinue, 0);
        EXPECT_EQ(GameData::rewardsAdContinueNum, 0);
        EXPECT_EQ(GameData::shootCount, 0);
        EXPECT_EQ(GameData::lastGoalArea, GoalArea::NoHit);
        // Per row.
        EXPECT_EQ(GameData::CurrentStageNum(), row.stageNum ? 0 : 2);
        // Untouched values are compared with the numbers Dirty stored, so a change there has to be
        // repeated here.
        EXPECT_EQ(GameData::CurrentStageScore(), row.stageScore ? 0 : 7);
        EXPECT_EQ(GameData::CurrentOtherScore(), row.otherScore ? 0 : 80);
        EXPECT_EQ(GameData::gameStartTime, row.clockAndBonus ? 0.f : 12.5f);
        EXPECT_EQ(GameData::bonusTime, row.clockAndBonus ? 0.f : 4.f);
        // Where an init does set these two, the outcome depends on the mode. The versus free kick
        // draws them and has its own test; the plain free kick is checked after the loop.
        if (!row.keeperAndOrder) {
            EXPECT_TRUE(GameData::isKeeperPlay);
            EXPECT_EQ(GameData::vsFreekickPlayOrder, 1);
        }
        EXPECT_EQ(GameData::firstPlayerScoreList.empty(), row.scoreLists);
        EXPECT_EQ(GameData::secondPlayerScoreList.empty(), row.scoreLists);
    }
    // The last row, versus dribble, leaves isKeeperPlay true and the order at 1, so a free kick
    // that failed to reset them would be caught here.
    GameData::ResetForFreekick(0, 0);
    EXPECT_FALSE(GameData::isKeeperPlay);
    EXPECT_EQ(GameData::vsFreekickPlayOrder, 0);
}

TEST_F(GameDataTest, InitsAnnounceTheScoresTheyReset) {
    std::vector<std::string> fired;
    // The returned handler accepts any argument type, so one helper serves both the int events and
    // the float wind event.
    auto log = [&fired](const char* what) { return [&fired, what](auto) { fired.push_back(what); }; };
    GameData::OnScoreChange.OnAction(kv::KvHandler<int>::Keyed(1, log("score")));
    GameData::OnOtherScoreChange.OnAction(kv::KvHandler<int>::Keyed(1, log("other")));
    GameData::OnStageScoreChange.OnAction(kv::KvHandler<int>::Keyed(1, log("stageScore")));
    GameData::OnCurrentComboChange.OnAction(kv::KvHandler<int>::Keyed(1, log("combo")));
    GameData::OnCurrentWindChange.OnAction(kv::KvHandler<float>::Keyed(1, log("wind")));
    GameData::OnCurrentStageNum.OnAction(kv::KvHandler<int>::Keyed(1, log("stage")));

    GameData::ResetForFreekick(0, 0);
    // The values were already zero, yet the events fire. Order counts too: a score handler may
    // still read the combo and wind of the previous match.
    EXPECT_EQ(fired, (std::vector<std::string>{"score", "combo", "wind"}));
    fired.clear();
    GameData::ResetForVsDribble(0, 0);
    // Versus dribble adds the stage score, the stage and the other score, the same three that its
    // row in the table above marks as reset.
    EXPECT_EQ(fired, (std::vector<std::string>{"score", "stageScore", "combo", "wind", "stage", "other"}));

    // ResetAll drops the subscribers along with the values.
    GameData::ResetAll();
    // Cleared after ResetAll, so that an event fired during the reset itself would not count.
    fired.clear();
    GameData::SetCurrentScore(1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(GameDataTest, VersusFreeKickDrawsWhoKicksFirstAndTheKeeperFollows) {
    std::set<int> orders;
    // The seeds are fixed, so the outcome is the same on each run, and 40 of them leave ample room
    // for both orders to turn up.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        GameData::ResetForVsFreekick(0, 0);
        ASSERT_TRUE(GameData::vsFreekickPlayOrder == 0 || GameData::vsFreekickPlayOrder == 1);
        // The role is tied to the draw: order 1 makes isKeeperPlay true and order 0 makes it
        // false. Code that sets one must set the other.
        EXPECT_EQ(GameData::isKeeperPlay, GameData::vsFreekickPlayOrder == 1);
        orders.insert(GameData::vsFreekickPlayOrder);
    }
    EXPECT_EQ(orders.size(), 2u) << "both orders occur";
    // The same seed gives the same order: replays of a match agree.
    engine::Random::InitState(7);
    GameData::ResetForVsFreekick(0, 0);
    const int order = GameData::vsFreekickPlayOrder;
    // Seeded again because the first draw moved the generator on; without this the second init
    // would use the next number and could differ.
    engine::Random::InitState(7);
    GameData::ResetForVsFreekick(0, 0);
    EXPECT_EQ(GameData::vsFreekickPlayOrder, order);
}

TEST_F(GameDataTest, DribblePassPoint) {
    struct Case {
        KvGameStyle style;
        int stage, continues, scoreBeforeContinue;
        // True asks for the score made before the continue to be taken off the target; false asks
        // for the full target.
        bool beforeGameSubed;
        int expected;
    };
    // The stage rule is 5 plus 4 per stage, so stages 0 to 3 give 5, 9, 13 and 17. A mission's own
    // value, 30 here, replaces it. The score before the continue is taken off once, however many
    // continues there were: 5 - 3 = 2, and 30 - 12 = 18 with two continues.
    const Case cases[] = {
        {KvGameStyle::Single, 0, 0, 0, true, 5},
        {KvGameStyle::Single, 1, 0, 0, false, 9},
        {KvGameStyle::Vs, 3, 0, 0, true, 17},
        {KvGameStyle::Single, 0, 1, 3, true, 2},   // continue granted at stage score 3
        {KvGameStyle::Single, 0, 1, 3, false, 5},  // the full pass point
        {KvGameStyle::Single, 2, 0, 3, true, 13},  // a recorded score without a continue counts nothing
        {KvGameStyle::Mission, 0, 0, 0, true, 30},
        {KvGameStyle::Mission, 4, 0, 0, false, 30},  // whatever the stage
        {KvGameStyle::Mission, 4, 2, 12, true, 18},
    };
    for (const auto& c : cases) {
        GameData::currentGameStyle = c.style;
        // Set for the Single and Vs cases too, which shows that the style decides whether the
        // mission's value is used.
        GameData::currentMissionState = MatchMission{"dribbleChain1", 30};
        GameData::SetCurrentStageNum(c.stage);
        GameData::rewardsAdContinueNum = c.continues;
        GameData::scoreBeforeContinue = c.scoreBeforeContinue;
        EXPECT_EQ(GameData::GetDribbleStagePassPoint(c.beforeGameSubed), c.expected)
            << static_cast<int>(c.style) << " stage " << c.stage << " continues " << c.continues;
    }
    // Mission style without a mission falls back to the stage rule.
    GameData::currentMissionState.reset();
    // The last case left two continues and 12 earlier points, which must not lower the 9 expected
    // for stage 1.
    GameData::rewardsAdContinueNum = 0;
    GameData::SetCurrentStageNum(1);
    EXPECT_EQ(GameData::GetDribbleStagePassPoint(false), 9);
}

TEST_F(GameDataTest, ShootOutScoresCountGoals) {
    // Each true is a goal, so this list gives 3 and the next gives 1. The lists are counted
    // separately and may differ in length.
    GameData::firstPlayerScoreList = {true, false, true, true};
    GameData::secondPlayerScoreList = {false, false, true};
    EXPECT_EQ(GameData::GetFirstScore(), 3);
    EXPECT_EQ(GameData::GetSecondScore(), 1);
    const auto* list = &GameData::firstPlayerScoreList;
    GameData::ResetForVsFreekick(0, 0);
    EXPECT_EQ(&GameData::firstPlayerScoreList, list);
    // The score is counted from the list, so emptying the list is enough to bring it to 0.
    EXPECT_EQ(GameData::GetFirstScore(), 0);
}

}  // namespace

namespace {

TEST_F(GameDataTest, SingleStartSetsTheModeAndClearsWhatAMatchCarries) {
    Dirty();
    // Dirty does not touch the style, so it is set here to something other than the expected
    // Single.
    GameData::currentGameStyle = KvGameStyle::Vs;
    GameData::PrepareSingleStart(KvGameMode::Dribble);
    EXPECT_EQ(GameData::currentGameMode, KvGameMode::Dribble);
    EXPECT_EQ(GameData::currentGameStyle, KvGameStyle::Single);
    EXPECT_EQ(GameData::CurrentStageNum(), 0);
    EXPECT_EQ(GameData::CurrentScore(), 0);
    EXPECT_EQ(GameData::CurrentCombo(), 0);
    EXPECT_EQ(GameData::CurrentStageScore(), 0);
    // Carried over together, one continue and its 5 recorded points would bring the stage 0 pass
    // point from 5 down to 0 for a caller that asks for the reduced value.
    EXPECT_EQ(GameData::rewardsAdContinueNum, 0);
    EXPECT_EQ(GameData::scoreBeforeContinue, 0);
    EXPECT_EQ(GameData::CurrentOtherScore(), 80) << "the versus score is not this screen's business";
    EXPECT_EQ(GameData::gamePlayCount, 6) << "the play count moves when the match begins";
}

}  // namespace
