/*
 * Plays whole matches from a style, a seed and, in one test, a script of swipes, and checks the
 * record that comes back: kicks, events, score, and profile values before and after. Play builds
 * the setup and points it at the fixture's own temporary folder, so best scores and totals start
 * afresh for each test. Events and Outcomes reduce a record to plain names that can be compared as
 * whole lists. The seeds belong to the expectations, since the course of a match depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/MatchSim.h"
#include "app/sim/SimReport.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Paths.h"
#include "support/TempDir.h"

namespace {

// Whole matches through the simulator: the game's start scene, profile, match scene, graphs,
// physics and components, with injected swipes, a frame at a time.
class SimMatch : public ::testing::Test {
  protected:
    void TearDown() override { engine::Paths::Reset(); }

    sim::MatchRecord Play(KvGameStyle style, uint32_t seed, const std::string& script = "") {
        sim::MatchSetup s;
        s.style = style;
        s.seed = seed;
        s.dataDir = data.Path();
        if (!script.empty()) {
            auto text = engine::FileUtil::ReadAll(std::string(KV_SOURCE_DIR) + "/tests/app/sim/scripts/" + script);
            EXPECT_TRUE(text) << script;
            std::string error;
            // A missing or unreadable script is recorded as a failure, but the match still runs
            // with an empty script, because the EXPECT checks do not leave the method.
            auto lines = app::ParseInputScript(text.value_or(""), error);
            EXPECT_TRUE(lines) << error;
            s.player = sim::PlayerKind::Script;
            s.script = lines.value_or(std::vector<app::ScriptLine>{});
        }
        return sim::PlayMatch(s);
    }

    static std::vector<std::string> Events(const sim::MatchRecord& m) {
        std::vector<std::string> out;
        for (const auto& e : m.events) out.push_back(e.event);
        return out;
    }
    static std::vector<std::string> Outcomes(const sim::MatchRecord& m) {
        std::vector<std::string> out;
        for (const auto& k : m.kicks) out.push_back(k.outcome);
        return out;
    }

    testsupport::TempDir data;
};

TEST_F(SimMatch, ScriptedSingleMatchSaveWallInnerCircleAndMissThenTheClock) {
    const sim::MatchRecord m = Play(KvGameStyle::Single, 21, "single-four-kicks.txt");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_EQ(Outcomes(m), (std::vector<std::string>{"save", "wall", "goal", "miss"}));
    // Each kick adds a SHOOT and then its result: GOALIN for the goal, NOGOAL alike for the save,
    // the wall and the miss.
    EXPECT_EQ(Events(m), (std::vector<std::string>{"BG_LOADED", "START", "SHOOT", "NOGOAL", "SHOOT", "NOGOAL",
                                                   "SHOOT", "GOALIN", "SHOOT", "NOGOAL", "TIMEOVER"}));
    ASSERT_EQ(m.kicks.size(), 4u);
    EXPECT_EQ(m.kicks[0].wallSize, 0) << "the first kick of a match has no wall";
    EXPECT_GT(m.kicks[1].wallSize, 0);
    EXPECT_EQ(m.kicks[2].ring, 2);
    EXPECT_EQ(m.kicks[2].points, 200) << "inner circle at combo 1";
    EXPECT_EQ(m.score, 200);
    EXPECT_EQ(m.goals, 1);
    // One goal pays 10 coins and 5 experience; the records and the daily score mission take the score.
    EXPECT_EQ(m.after.coin - m.before.coin, 10);
    EXPECT_EQ(m.after.exp - m.before.exp, 5);
    EXPECT_EQ(m.after.bestSingleScore, 200);
    EXPECT_EQ(m.after.totalSingleScore - m.before.totalSingleScore, 200);
    EXPECT_EQ(m.after.singleScoreMission - m.before.singleScoreMission, 200);
    EXPECT_TRUE(m.finished);
    EXPECT_TRUE(m.backToMain);
}

TEST_F(SimMatch, VersusMatchGoesToSuddenDeathAndIsDecided) {
    const sim::MatchRecord m = Play(KvGameStyle::Vs, 12);
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_TRUE(m.suddenDeath);
    EXPECT_GT(m.kicks.size(), 10u);
    EXPECT_EQ(m.kicks.size() % 2, 0u) << "sudden death is played in pairs";
    EXPECT_EQ(m.firstKicker.size(), m.secondKicker.size());
    // Each true adds one, so these are the two sides' tallies; a decided match cannot leave them
    // equal.
    int first = 0, second = 0;
    for (bool b : m.firstKicker) first += b;
    for (bool b : m.secondKicker) second += b;
    EXPECT_NE(first, second);
    // With vsPlayOrder 1 the opponent takes the odd kicks, otherwise the even ones. Kick 3 at
    // order 1 gives true == true, so it is the opponent's.
    for (const auto& k : m.kicks) EXPECT_EQ(k.byOpponent, (k.number % 2 == 1) == (m.vsPlayOrder == 1)) << k.number;
    // A win pays twice the league's fee on top of the experience for the goals.
    EXPECT_EQ(m.after.totalEarnCoinsFromLeague > m.before.totalEarnCoinsFromLeague, m.won);
    EXPECT_TRUE(m.backToMain);
}

TEST_F(SimMatch, MissionMatchEndsOnceItsGoalIsReached) {
    const sim::MatchRecord m = Play(KvGameStyle::Mission, 2);
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_EQ(m.mission, "chainFreekick1");
    EXPECT_TRUE(m.missionComplete);
    // Not an equality, because the last kick may carry the score past the goal.
    EXPECT_GE(m.score, m.missionGoal);
    EXPECT_EQ(m.after.chainedMissionStep, m.before.chainedMissionStep + 1);
    // It ends before the clock: no time-over event.
    for (const auto& e : m.events) EXPECT_NE(e.event, "TIMEOVER");
    EXPECT_EQ(m.after.bestSingleScore, m.score);
    EXPECT_TRUE(m.backToMain);
}

}  // namespace
