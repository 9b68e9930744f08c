#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/sim/DribbleReport.h"
#include "app/sim/DribbleSim.h"
#include "app/sim/MatchSim.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Paths.h"
#include "support/TempDir.h"

namespace {

// Whole dribble matches through the simulator: the game's start scene, profile, the dribble scene
// with its course, blocks, ball, runner, keeper and graphs, played with injected taps and swipes.
class SimDribble : public ::testing::Test {
  protected:
    void TearDown() override { engine::Paths::Reset(); }

    sim::MatchSetup MatchOf(KvGameStyle style, uint32_t seed, const std::string& script = "") {
        sim::MatchSetup s;
        s.style = style;
        s.seed = seed;
        s.dataDir = data.Path();
        if (!script.empty()) {
            auto text =
                engine::FileUtil::ReadAll(std::string(KV_SOURCE_DIR) + "/tests/app/sim/scripts/" + script);
            EXPECT_TRUE(text) << script;
            std::string error;
            auto lines = app::ParseInputScript(text.value_or(""), error);
            EXPECT_TRUE(lines) << error;
            s.player = sim::PlayerKind::Script;
            s.script = lines.value_or(std::vector<app::ScriptLine>{});
        }
        return s;
    }

    static std::vector<std::string> Events(const sim::DribbleRecord& m) {
        std::vector<std::string> out;
        for (const auto& e : m.events) out.push_back(e.event + " " + e.from + ">" + e.to);
        return out;
    }

    testsupport::TempDir data;
};

TEST_F(SimDribble, SingleMatchClearsTheFirstStageWithAGoalAndEndsOnTheSecondAtABlock) {
    // The first stage's taps of a bot run and a shot high into the left of the goal; no taps after
    // that, so the second run goes straight down the middle until a block stands there.
    const sim::DribbleRecord m =
        sim::PlayDribble(MatchOf(KvGameStyle::Single, 7, "dribble-goal-then-block.txt"));
    ASSERT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_EQ(Events(m), (std::vector<std::string>{
                             "BG_LOADED LoadBackground>StyleSelect", "START Ready>Start",
                             "SHOOT dribble-idle>PlayerShow", "SHOOT dribble-kick>dribble-shooting",
                             "GOALIN dribble-shooting>dribble-goal", "GAMEOVER dribble-idle>RunOver"}));
    ASSERT_EQ(m.runs.size(), 2u);
    const sim::DribbleRunRecord &first = m.runs[0], &second = m.runs[1];
    EXPECT_EQ(first.stage, 0);
    EXPECT_EQ(first.passPoint, 5);
    EXPECT_EQ(first.rows, 5) << "the shoot line follows the stage's last row";
    EXPECT_EQ(first.end, "goal");
    ASSERT_TRUE(first.shot);
    EXPECT_EQ(first.shot->outcome, "goal");
    EXPECT_EQ(second.stage, 1);
    EXPECT_EQ(second.passPoint, 9);
    EXPECT_EQ(second.startStageScore, 0) << "a new stage starts from no rows";
    EXPECT_EQ(second.end, "block");
    EXPECT_GT(second.rows, 0);
    EXPECT_LT(second.rows, 9);
    EXPECT_FALSE(second.shot);
    // Rows score in the order they are passed; the goal itself scores nothing.
    ASSERT_EQ(m.rows.size(), static_cast<size_t>(first.rows + second.rows));
    for (size_t i = 0; i < m.rows.size(); ++i) EXPECT_EQ(m.rows[i].score, static_cast<int>(i) + 1);
    EXPECT_EQ(m.score, first.rows + second.rows);
    EXPECT_EQ(m.stageNum, 1);
    // One experience point and two coins a row; the records and the stage mission (a step per stage
    // reached) take the match.
    EXPECT_EQ(m.after.exp - m.before.exp, m.score);
    EXPECT_EQ(m.after.coin - m.before.coin, 2 * m.score);
    EXPECT_EQ(m.after.bestSingleScore, m.score);
    EXPECT_EQ(m.after.totalSingleScore - m.before.totalSingleScore, m.score);
    EXPECT_EQ(m.after.singleScoreMission - m.before.singleScoreMission, 2);
    EXPECT_TRUE(m.finished);
    EXPECT_TRUE(m.backToMain);
}

TEST_F(SimDribble, ADownwardFinalSwipeKicksBackUpTheCourseAndTheStageIsLost) {
    const sim::DribbleRecord m =
        sim::PlayDribble(MatchOf(KvGameStyle::Single, 1, "dribble-shot-backwards.txt"));
    ASSERT_TRUE(m.problems.empty()) << m.problems.front();
    ASSERT_EQ(m.runs.size(), 1u);
    ASSERT_TRUE(m.runs[0].shot);
    const sim::DribbleShotRecord& shot = *m.runs[0].shot;
    // Aimed at one of the two back shooting points the dribble course gives the swipe: behind the
    // ball and wide of both posts.
    EXPECT_LT(shot.target.z, shot.ball.z - 5);
    EXPECT_GT(std::fabs(shot.target.x), 3.66f);
    EXPECT_EQ(shot.event, "NOGOAL");
    EXPECT_EQ(m.runs[0].end, "miss");
    // A single match keeps the rows of a stage lost on its final shot.
    EXPECT_EQ(m.score, 5);
    EXPECT_EQ(m.after.coin - m.before.coin, 10);
    EXPECT_TRUE(m.backToMain);
}

TEST_F(SimDribble, VersusMatchIsWonWhenThePlayerPassesTheOpponentAfterItCrashed) {
    sim::MatchSetup s = MatchOf(KvGameStyle::Vs, 4);
    s.skill = 1;
    const sim::DribbleRecord m = sim::PlayDribble(s);
    ASSERT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_TRUE(m.opponentCrashed);
    ASSERT_FALSE(m.opponentScores.empty());
    // The opponent's score only ever climbs, one point a tick, and stops where it crashed.
    for (size_t i = 1; i < m.opponentScores.size(); ++i)
        EXPECT_EQ(m.opponentScores[i].other, m.opponentScores[i - 1].other + 1);
    EXPECT_EQ(m.opponentScores.back().other, m.otherScore);
    EXPECT_LT(m.opponentScores.back().frame, m.opponentCrashFrame);
    // The player was behind when it crashed and won on the row that took him past it.
    EXPECT_LT(m.opponentScores.back().own, m.otherScore);
    EXPECT_EQ(Events(m).back(), "WIN dribble-idle>VsResult");
    EXPECT_EQ(m.score, m.otherScore + 1);
    EXPECT_TRUE(m.won);
    ASSERT_EQ(m.runs.size(), 1u);
    EXPECT_EQ(m.runs[0].end, "won");
    // League 0 asks a fee of 50: a win pays twice that, and experience for every row.
    EXPECT_EQ(m.after.totalEarnCoinsFromLeague - m.before.totalEarnCoinsFromLeague, 100);
    EXPECT_EQ(m.after.exp - m.before.exp, m.score);
    EXPECT_EQ(m.after.vsWinsMission - m.before.vsWinsMission, 1);
    EXPECT_TRUE(m.backToMain);
}

TEST_F(SimDribble, MissionMatchEndsOnceItsGoalIsReachedAndTheShotGoesIn) {
    // The day's chain opens with a free-kick mission; won, the dribble one is next.
    ASSERT_TRUE(sim::PlayMatch(MatchOf(KvGameStyle::Mission, 2)).missionComplete);
    const sim::DribbleRecord m = sim::PlayDribble(MatchOf(KvGameStyle::Mission, 1));
    ASSERT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_EQ(m.mission, "chainDribble1");
    ASSERT_EQ(m.runs.size(), 1u);
    EXPECT_EQ(m.runs[0].passPoint, m.missionGoal) << "a mission stage lays out the mission's rows";
    EXPECT_EQ(m.runs[0].rows, m.missionGoal);
    EXPECT_EQ(m.runs[0].end, "goal");
    EXPECT_TRUE(m.missionComplete);
    EXPECT_EQ(m.score, m.missionGoal);
    EXPECT_EQ(m.after.chainedMissionStep, m.before.chainedMissionStep + 1);
    for (const auto& e : m.events) EXPECT_NE(e.event, "GAMEOVER");
    EXPECT_TRUE(m.backToMain);
}

TEST_F(SimDribble, MatchesPlayedOneAfterAnotherInOneProcessEachStartFromTheirOwnDataFolder) {
    // A versus win pays coins and uses up a free play; the next match, in a fresh folder, must not
    // see them (the balance runs and the benchmark play many matches in one process).
    sim::MatchSetup setup = MatchOf(KvGameStyle::Vs, 6);
    const nlohmann::json first = sim::DribbleJsonReport(sim::PlayDribble(setup));
    testsupport::TempDir other;
    setup.dataDir = other.Path();
    const nlohmann::json second = sim::DribbleJsonReport(sim::PlayDribble(setup));
    EXPECT_EQ(first.dump(1), second.dump(1));
}

}  // namespace
