// The simulated opponent of a versus dribble run: its pace, its crashes, and how the run ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VersusFixture.h"

namespace {

using versustest::VersusTest;

class OpponentRun : public VersusTest {
  protected:
    void SetUp() override {
        VersusTest::SetUp();
        // Ticks run only in the versus style, so it is set here for every test of this fixture.
        GameData::currentGameStyle = KvGameStyle::Vs;
        db = OpenSimulator();
        machine = OpenMatchMachine();
    }
    // Frames of 10 ms until the opponent ticks `n` times (or `limit` frames pass); returns frames run.
    int RunTicks(int n, int limit = 100000) {
        int frames = 0;
        while (n > 0 && frames < limit) {
            // addTime grows with each frame and drops back when a tick spends it, so a value lower
            // than the one before the frame marks one tick. The limit ends the loop if the
            // opponent has stopped and no tick can come.
            const float before = db->addTime;
            Frames(1, 0.01f);
            ++frames;
            if (db->addTime < before) --n;
        }
        return frames;
    }
    std::string State() const { return machine->ActiveStateName(); }

    FireBaseDBManager* db = nullptr;
    fsm::StateGraphRunner* machine = nullptr;
};

TEST_F(VersusTest, OneSimulatorPerApplicationThatOutlivesSceneLoads) {
    FireBaseDBManager* first = OpenSimulator();
    EXPECT_EQ(FireBaseDBManager::Instance(), first);
    auto* second = OpenSimulator();
    // A handle turns false once its object is destroyed, so it can be tested after the frame,
    // where the raw pointer could not be used.
    engine::Handle<engine::GameObject> secondObj(second->gameObject());
    Frames(1);
    EXPECT_FALSE(secondObj) << "a second simulator removes its own object";
    EXPECT_EQ(FireBaseDBManager::Instance(), first);
    EXPECT_EQ(FireBaseDBManager::GetOrCreate(), first);
    EXPECT_EQ(first->gameObject()->GetScene(), engine->PersistentScene());
}

TEST_F(VersusTest, MakingTheOpponentReplacesTheOneBefore) {
    FireBaseDBManager* db = FireBaseDBManager::GetOrCreate();
    GameData::currentLeagueNum = 0;
    db->CreateVirtualCharecter();
    EXPECT_TRUE(db->vsPlayer.isBot);
    EXPECT_EQ(db->vsPlayer.level, 0) << "league 0: shown as level 1";
    // Id and name are joined so that a change in either one is enough to tell the two opponents
    // apart.
    const std::string firstId = db->vsPlayer.id + db->vsPlayer.name;
    GameData::currentLeagueNum = 6;
    db->CreateVirtualCharecter();
    EXPECT_NE(db->vsPlayer.id + db->vsPlayer.name, firstId);
    // The level is the sum of four stats, so with each at least 3 it is at least 12.
    EXPECT_GE(db->vsPlayer.level, 12) << "league 6 stats are 3 to 5";
}

TEST_F(VersusTest, ATickIsUnchangedThirtyPercentOfTheTimeAndCrashesGrowWithScoreAndShrinkWithLeague) {
    FireBaseDBManager* db = OpenSimulator();
    struct Case {
        int league;
        int otherScore;
    };
    // The score counts in whole fives. At league 0, score 100 gives 20 / 150 = 0.133, times 0.7 =
    // 0.093; league 5 lowers that to 20 / 200 times 0.7 = 0.07. Score 2000 gives 400 / 150, capped
    // at 1, so every tick that is not unchanged is a crash. Score 4 gives 0 steps and no crash.
    const Case cases[] = {{0, 0}, {0, 4}, {0, 100}, {5, 100}, {0, 400}, {0, 2000}};
    const int draws = 40000;
    for (const Case& c : cases) {
        GameData::currentLeagueNum = c.league;
        GameData::SetCurrentOtherScore(c.otherScore);
        int zeros = 0, crashes = 0;
        for (int i = 0; i < draws; ++i) {
            const int t = db->AutoCount();
            ASSERT_TRUE(t == 0 || t == 1 || t == -1);
            zeros += t == 0;
            crashes += t == -1;
        }
        // The division by 5 is meant to be integer division. The factor 0.7 is the share of ticks
        // left after the unchanged 30 percent. The small constant in the tolerance below keeps it
        // above zero when the probability is 0.
        const double pCrash = 0.7 * std::min(1.0, (c.otherScore / 5) / (10.0 * c.league + 150));
        // Five standard deviations of the draw count: a correct tick practically never fails here.
        auto tolerance = [&](double p) { return 5 * std::sqrt(p * (1 - p) / draws) + 1e-9; };
        EXPECT_NEAR(zeros / double(draws), 0.3, tolerance(0.3)) << c.league << "/" << c.otherScore;
        EXPECT_NEAR(crashes / double(draws), pCrash, tolerance(pCrash)) << c.league << "/" << c.otherScore;
        if (c.otherScore < 5) {
            EXPECT_EQ(crashes, 0);
        }
    }
}

TEST(FireBaseDBManagerPace, TickIntervalShortensEveryFivePointsDownToAFloor) {
    // Each full five points take 0.01 s off 0.5 s: score 12 has two steps and gives 0.48, score
    // 149 has 29 and gives 0.21. Score 150 reaches the 0.2 floor, where 1000 stays.
    const std::pair<int, float> cases[] = {{0, 0.5f},   {4, 0.5f},    {5, 0.49f},  {12, 0.48f},
                                           {99, 0.31f}, {149, 0.21f}, {150, 0.2f}, {1000, 0.2f}};
    for (auto [score, interval] : cases)
        EXPECT_NEAR(FireBaseDBManager::TickInterval(score), interval, 1e-5f) << score;
}

TEST_F(OpponentRun, FirstTickComesAfterTheRunUpThenAtTheScoresPace) {
    GameData::currentLeagueNum = 100000;  // crashes almost never: the pace is what is measured
    // A score of 200 is past the point where the interval stops shrinking, so points won during
    // the measurement do not change the pace.
    GameData::SetCurrentOtherScore(200);
    db->ConnectOtherPlay();
    // The first wait is longer than any pace interval; only after that tick is nextTime taken from
    // the score.
    EXPECT_FLOAT_EQ(db->nextTime, 6.85f);
    const int runUp = RunTicks(1);
    EXPECT_NEAR(runUp * 0.01f, 6.86f, 0.015f);
    EXPECT_FLOAT_EQ(db->nextTime, 0.2f);
    const int frames = RunTicks(50);
    ASSERT_TRUE(db->isVSDribblePlay);
    // Each tick waits until more than 0.2 s have passed: 21 frames of 10 ms, give or take rounding.
    EXPECT_NEAR(frames / 50.0, 20.5, 0.6);
    EXPECT_GT(GameData::CurrentOtherScore(), 200);
}

TEST_F(OpponentRun, NoTicksOutsideVersusOrAfterTheOpponentStopped) {
    db->ConnectOtherPlay();
    GameData::currentGameStyle = KvGameStyle::Single;
    // 800 frames of 10 ms are 8 s, longer than the 6.85 s run-up, so a tick would have come if
    // time were counted.
    Frames(800, 0.01f);
    EXPECT_EQ(GameData::CurrentOtherScore(), 0);
    EXPECT_FLOAT_EQ(db->addTime, 0);
    // Back in the versus style, only the cleared flag can be holding the ticks back.
    GameData::currentGameStyle = KvGameStyle::Vs;
    db->isVSDribblePlay = false;
    Frames(800, 0.01f);
    EXPECT_FLOAT_EQ(db->addTime, 0);
}

TEST_F(OpponentRun, FinishedPlayerBehindALeadingOpponentEndsAtItsNextTick) {
    db->ConnectOtherPlay();
    GameData::SetCurrentScore(10);
    GameData::SetCurrentOtherScore(12);
    // Clearing the flag sends nothing by itself, so the machine stays in Run until the opponent's
    // next tick compares the scores.
    db->isDribblePlay = false;  // the player crashed
    EXPECT_EQ(State(), "Run");
    RunTicks(1);
    EXPECT_EQ(State(), "Ended") << "whatever the tick drew, the opponent already leads";
    EXPECT_FALSE(db->isVSDribblePlay);
    Frames(200, 0.01f);
    EXPECT_EQ(State(), "Ended") << "no further ticks";
}

TEST_F(OpponentRun, CrashedOpponentIsBeatenWhenTheRunningPlayerPassesIt) {
    db->ConnectOtherPlay();
    GameData::SetCurrentScore(5);
    GameData::SetCurrentOtherScore(8);
    // The crash comes at 5 to 8, so it decides nothing yet. From here the score changes alone must
    // settle the run: no frame passes between setting 9 and reading Won.
    db->ApplyAutoCount(-1);
    EXPECT_FALSE(db->isVSDribblePlay);
    EXPECT_EQ(State(), "Run") << "the player is behind and plays on";
    GameData::SetCurrentScore(8);
    EXPECT_EQ(State(), "Run") << "a tie is not a pass";
    GameData::SetCurrentScore(9);
    EXPECT_EQ(State(), "Won");
    GameData::SetCurrentScore(10);
    EXPECT_EQ(State(), "Won") << "the win is sent once";
}

TEST_F(OpponentRun, HowTicksEndTheRun) {
    struct Case {
        const char* what;
        bool playerRunning;
        int mine, theirs;
        int tick;
        const char* state;
        bool opponentRunning;
    };
    // A crash wins for a running player only if that player is strictly ahead. Once the player has
    // finished, the opponent's point ends the run only by passing: 8 + 1 against 9 is a tie and
    // goes on, 9 + 1 against 9 ends it.
    const Case cases[] = {
        {"crash behind a running player", true, 9, 8, -1, "Won", false},
        {"crash level with a running player", true, 8, 8, -1, "Run", false},
        {"crash after the player finished", false, 3, 8, -1, "Ended", false},
        {"point while the player runs", true, 3, 8, 1, "Run", true},
        {"point that only ties a finished player", false, 9, 8, 1, "Run", true},
        {"point that passes a finished player", false, 9, 9, 1, "Ended", false},
        {"no change behind a finished player", false, 9, 8, 0, "Run", true},
    };
    for (const Case& c : cases) {
        // The machine is restarted because the case before may have left it in Won or Ended. The
        // flag and the scores are set after connecting, so the tick sees the values of this case.
        machine->Machine()->Start();
        db->ConnectOtherPlay();
        db->isDribblePlay = c.playerRunning;
        GameData::SetCurrentScore(c.mine);
        GameData::SetCurrentOtherScore(c.theirs);
        db->ApplyAutoCount(c.tick);
        EXPECT_EQ(State(), c.state) << c.what;
        EXPECT_EQ(db->isVSDribblePlay, c.opponentRunning) << c.what;
        EXPECT_EQ(GameData::CurrentOtherScore(), c.theirs + (c.tick == 1 ? 1 : 0)) << c.what;
    }
}

TEST_F(OpponentRun, DisconnectedOrRemovedSimulatorNoLongerWatchesTheScore) {
    db->ConnectOtherPlay();
    db->ConnectOtherPlay();
    db->DeconnectOtherPlay();
    db->ApplyAutoCount(-1);
    // The opponent has crashed at 0, so a score of 50 would send the win if the simulator were
    // still listening.
    GameData::SetCurrentScore(50);
    EXPECT_EQ(State(), "Run") << "one disconnect undoes any number of connects";

    db->ConnectOtherPlay();
    // Here the simulator is destroyed while connected, so its removal has to end the score
    // watching without a disconnect call.
    engine->DestroyImmediate(db->gameObject());
    EXPECT_EQ(FireBaseDBManager::Instance(), nullptr);
    GameData::SetCurrentScore(60);  // must not reach the destroyed simulator
    EXPECT_EQ(State(), "Run");
}

}  // namespace
