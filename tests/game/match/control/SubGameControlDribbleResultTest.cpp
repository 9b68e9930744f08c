// The end of a dribble match: pay per row, the dribble record, the daily missions with their toast,
// the versus league reward, the double-score offer and the leaderboards. Saving is the graph's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DribbleControlFixture.h"
#include "game/catalog/LeagueStatic.h"
#include "platform/l10n/Localization.h"

using namespace controltest;

namespace {

// Calls the result handlers directly and compares the profile, the match state in GameData, the
// queued toasts, the sounds and the leaderboard log with worked figures. A typical case inits the
// match, sets a score, notes the coins and experience, then calls the handler, so the difference
// is what that one call paid. No dribble scene is placed: the results need only the toaster and
// the state from the base fixture.
class DribbleResultTest : public DribbleControlTest {
  protected:
    void SetUp() override {
        DribbleControlTest::SetUp();
        toaster = PlaceToaster();
        // Record() dereferences this pointer, and a fatal failure in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(profile->dribbleRecord);
    }
    GameRecordData& Record() { return *profile->dribbleRecord; }
    // The mission state is dereferenced unchecked, so the id must be one the daily missions hold.
    int Step(const std::string& id) { return profile->missionDailyData->GetMissionState(id)->CurrentStep(); }
    bool Complete(const std::string& id) {
        return profile->missionDailyData->GetMissionState(id)->IsComplete();
    }
    // Pays `exp` experience: either on top of the old value or through a level-up.
    void ExpectExp(int before, int level, int exp) {
        // After a level-up the experience is not compared, so that branch proves a rise in level
        // but not the amount paid.
        EXPECT_TRUE(profile->Level() > level || profile->Exp() == before + exp)
            << profile->Exp() << " after " << before << " + " << exp;
    }
    std::string SavedProfile() const {
        // A missing file reads as an empty string, which is why the caller checks for content
        // before comparing.
        std::ifstream in(Main(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Has the same "text / sound" form that Toasts() builds, with the text taken from localization
    // so the check does not depend on the language.
    std::string MissionToast() const { return l10n::Get("missionSuccess") + " / openCard"; }

    ToasterMessage* toaster = nullptr;
};

TEST_F(DribbleResultTest, SingleRunPaysPerRowAndCountsStagesTowardTheDailyMission) {
    control->GameDribbleInit();
    Record().bestSingleScore = 20;
    Record().totalSingleScore = 100;
    // Noted after the init, so that only the result's own pay shows in the difference.
    const int coins = profile->Coin();
    const int exp = profile->Exp();
    const int level = profile->Level();
    GameData::SetCurrentStageNum(2);  // ended in the third stage
    GameData::SetCurrentScore(17);
    mixer->ClearHistory();

    control->GameDribbleResult();

    // Two coins and one experience point a row: 17 rows pay 34 and 17.
    EXPECT_EQ(profile->Coin(), coins + 34);
    ExpectExp(exp, level, 17);
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 20) << "17 does not beat 20";
    EXPECT_EQ(static_cast<int64_t>(Record().totalSingleScore), 117);
    // Stage numbers count from 0, so ending in stage 2 adds three steps.
    EXPECT_EQ(Step("dribbleSingleStage"), 3);
    EXPECT_TRUE(Toasts(toaster).empty()) << "3 of 6";
    EXPECT_EQ(Played(), (std::vector<std::string>{"endWhistle"}));

    // The stage number is still 2, so this result adds three more steps and completes the mission
    // at 6 of 6, while the total goes from 117 to 117 + 25 = 142.
    GameData::SetCurrentScore(25);
    control->GameDribbleResult();
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 25);
    EXPECT_EQ(static_cast<int64_t>(Record().totalSingleScore), 142);
    EXPECT_TRUE(Complete("dribbleSingleStage"));
    EXPECT_EQ(Toasts(toaster), (std::vector<std::string>{MissionToast()}));

    // A complete mission takes no more steps and toasts no more.
    control->GameDribbleResult();
    EXPECT_EQ(Step("dribbleSingleStage"), 6);
    EXPECT_EQ(Toasts(toaster).size(), 1u);
}

TEST_F(DribbleResultTest, MissionRunPaysButLeavesTheDailyMissionAndTheLeaderboardAlone) {
    // Signed in on purpose: an empty service log then comes from the Mission style and not from a
    // missing sign-in.
    fake->signedIn = true;
    // Set before the init, which decides by the style whether to preload the leaderboard.
    GameData::currentGameStyle = KvGameStyle::Mission;
    control->GameDribbleInit();
    EXPECT_TRUE(fake->log.empty()) << "no preload in Mission style";
    const int coins = profile->Coin();
    GameData::SetCurrentScore(8);
    control->GameDribbleResult();
    EXPECT_EQ(profile->Coin(), coins + 16);
    EXPECT_EQ(Step("dribbleSingleStage"), 0);
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 8) << "the record still counts";
    EXPECT_TRUE(fake->log.empty());
}

TEST_F(DribbleResultTest, SingleResultPostsTheBestScoreToTheDribbleLeaderboard) {
    fake->signedIn = true;
    services->playerInfo.id = "player-1";
    gameservices::ScorePage page;
    page.valid = true;
    page.scores = {{"a", 90, 1}, {"b", 30, 2}, {"player-1", 10, 3}};
    page.playerScore = gameservices::Score{"player-1", 10, 3};
    // The page has to be in place before the init, because that is when it is loaded.
    fake->pages["leaderboard_dribble_single"] = page;
    control->GameDribbleInit();
    EXPECT_EQ(fake->log, (std::vector<std::string>{"LoadScores leaderboard_dribble_single"}));

    GameData::SetCurrentScore(40);
    control->GameDribbleResult();
    EXPECT_EQ(GameData::leaderboardPlayerRank, 2) << "best 40 sits between 90 and 30";
    ASSERT_TRUE(GameData::leaderboardOthersScore);
    // With 40 the player passes b at 30, which leaves a at 90 as the one still ahead.
    EXPECT_EQ(GameData::leaderboardOthersScore->userId, "a");
}

TEST_F(DribbleResultTest, DoubleScoreDoublesTheRunAndTheRecordsButNotThePay) {
    control->GameDribbleInit();
    Record().bestSingleScore = 30;
    Record().totalSingleScore = 200;
    GameData::SetCurrentScore(21);
    control->GameDribbleResult();
    ASSERT_EQ(static_cast<int64_t>(Record().totalSingleScore), 221);
    // Noted after the first result, so its pay is already included and any further pay would show.
    const int coins = profile->Coin();
    const int exp = profile->Exp();

    control->GameDribbleResultDoubleScore();

    EXPECT_EQ(GameData::CurrentScore(), 42);
    EXPECT_EQ(static_cast<int64_t>(Record().bestSingleScore), 42);
    // The total already holds the first 21, so doubling adds 21 once more: 221 + 21 = 242. The
    // best goes from 30 to the doubled 42.
    EXPECT_EQ(static_cast<int64_t>(Record().totalSingleScore), 242);
    EXPECT_EQ(profile->Coin(), coins);
    EXPECT_EQ(profile->Exp(), exp);
}

TEST_F(DribbleResultTest, VersusWinPaysTwiceTheLeagueFeeAndCountsTheWin) {
    GameData::currentGameStyle = KvGameStyle::Vs;
    GameData::currentLeagueNum = 0;
    LeagueStatic* league = LeagueStatic::GetLeagueStatic(KvGameMode::Dribble, 0);
    ASSERT_NE(league, nullptr);
    // Fixing the fee at 50 lets the table state a win's pay as 100 whatever the league data holds.
    league->gameFee = 50;
    control->GameVSDribbleInit();
    control->GameVSDribbleStart();
    FireBaseDBManager* db = FireBaseDBManager::Instance();
    ASSERT_NE(db, nullptr);

    struct Case {
        int mine, theirs;
        int coins;
        int steps;
    };
    // A tie is a loss; each win is one step of the three the mission asks.
    const Case cases[] = {{12, 9, 100, 1}, {9, 9, 0, 1}, {4, 11, 0, 1}, {30, 2, 100, 2}, {7, 6, 100, 3}};
    // Kept as a running total across the cases: wins add 100 and losses nothing, so it ends 300
    // higher.
    int64_t earned = Record().totalEarnCoinsFromLeague;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mine) + "-" + std::to_string(c.theirs));
        GameData::SetCurrentScore(c.mine);
        GameData::SetCurrentOtherScore(c.theirs);
        const int coins = profile->Coin();
        const int exp = profile->Exp();
        const int level = profile->Level();
        mixer->ClearHistory();

        control->GameVSDribbleResult();

        EXPECT_EQ(profile->Coin(), coins + c.coins);
        // Experience follows the user's own rows whether the match was won or lost.
        ExpectExp(exp, level, c.mine);
        earned += c.coins;
        EXPECT_EQ(static_cast<int64_t>(Record().totalEarnCoinsFromLeague), earned);
        EXPECT_EQ(Step("dribbleVsWins"), c.steps);
        EXPECT_EQ(Played(), (std::vector<std::string>{"endWhistle"}));
    }
    EXPECT_EQ(Toasts(toaster), (std::vector<std::string>{MissionToast()})) << "once, at the third win";

    // The result lets go of the user's score: the opponent no longer reacts to it.
    db->isVSDribblePlay = false;
    GameData::SetCurrentOtherScore(0);
    GameData::SetCurrentScore(5);
    EXPECT_NE(LastEvent(), "WIN");
}

TEST_F(DribbleResultTest, ResultsLeaveSavingToTheGraph) {
    owner->SaveUserData();
    const std::string saved = SavedProfile();
    // Without this check two empty reads would compare equal and the test would prove nothing.
    ASSERT_FALSE(saved.empty());
    control->GameDribbleInit();
    GameData::SetCurrentScore(9);
    control->GameDribbleResult();
    control->GameDribbleResultDoubleScore();
    // The style is switched so that the versus result is covered by the same file comparison.
    GameData::currentGameStyle = KvGameStyle::Vs;
    control->GameVSDribbleResult();
    EXPECT_EQ(SavedProfile(), saved);
}

}  // namespace
