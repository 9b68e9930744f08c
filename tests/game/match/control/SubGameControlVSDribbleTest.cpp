// The versus dribble race: the user's run against the simulated opponent, the bar that follows both
// scores, and the race ending on "WIN" or "GAMEEND" in each order the two runs can end in.
#include <gtest/gtest.h>

#include <string>

#include "DribbleControlFixture.h"
#include "game/core/NumberFormat.h"
#include "game/versus/VSDribbleTopUI.h"

using namespace controltest;

namespace {

class VSDribbleTest : public DribbleControlTest {
  protected:
    void SetUp() override {
        DribbleControlTest::SetUp();
        GameData::currentGameStyle = KvGameStyle::Vs;
        PlaceDribbleScene();
        db = FireBaseDBManager::GetOrCreate();
        db->vsPlayer = CharacterData(true);
        db->vsPlayer.name = "OddMoose812";

        auto* barObj = engine::GameObject::Create(SubGameControl::kVsDribbleBoard);
        bar = barObj->AddComponent<VSDribbleTopUI>();
        for (int i = 0; i < 2; ++i) {
            bar->playerNameText.emplace_back(
                engine::GameObject::Create("name")->AddComponent<engine::ui::Text>());
            bar->playerScoreText.emplace_back(
                engine::GameObject::Create("score")->AddComponent<engine::ui::Text>());
        }
        objects->InsertObject(barObj);
    }
    // The race up to the user's first rows.
    void StartRace() {
        control->GameVSDribbleInit();
        control->GameVSDribbleReady();
        control->GameVSDribbleStart();
    }
    // The user touched a block: the graph ends the run and waits for the opponent.
    void UserOut() {
        control->GameDribbleEndAnim();
        control->GameDribbleWaitOtherPlayer();
    }
    void Rows(int n) {
        for (int i = 0; i < n; ++i) GameData::SetCurrentScore(GameData::CurrentScore() + 1);
    }
    // The bar shows both scores as they are now.
    void ExpectBar() {
        EXPECT_EQ(bar->playerScoreText[0]->text, kv::FormatValue(GameData::CurrentScore(), "n0"));
        EXPECT_EQ(bar->playerScoreText[1]->text, kv::FormatValue(GameData::CurrentOtherScore(), "n0"));
    }

    FireBaseDBManager* db = nullptr;
    VSDribbleTopUI* bar = nullptr;
};

TEST_F(VSDribbleTest, StartConnectsTheOpponentAndDrawsTheBar) {
    GameData::SetCurrentOtherScore(40);
    GameData::SetCurrentScore(40);
    control->GameVSDribbleInit();
    control->GameVSDribbleReady();
    StageLog().clear();
    control->GameVSDribbleStart();
    EXPECT_EQ(GameData::gameProgress, KvGameProgress::Play);
    EXPECT_EQ(GameData::CurrentStageScore(), 0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"startWhistle"}));
    EXPECT_TRUE(db->isDribblePlay && db->isVSDribblePlay);
    EXPECT_FLOAT_EQ(db->nextTime, FireBaseDBManager::kFirstTickTime);
    EXPECT_EQ(bar->playerNameText[0]->text, "Player");
    EXPECT_EQ(bar->playerNameText[1]->text, "OddMoose812");
    EXPECT_EQ(bar->playerScoreText[0]->text, "0");
    EXPECT_EQ(bar->playerScoreText[1]->text, "0");
    EXPECT_TRUE(StageLog().empty()) << "the race keeps the league's field skin";
}

TEST_F(VSDribbleTest, TheRaceEndsInTheOrderTheTwoRunsEnd) {
    struct Step {
        enum Kind { UserRows, UserOut, OppTick } kind;
        int n;              // rows, or the tick's outcome
        const char* event;  // the last event after this step ("Idle" for none)
    };
    struct Case {
        const char* name;
        int mine, theirs;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"user out behind: the opponent's next tick ends it, even one without a point",
         10,
         12,
         {{Step::UserOut, 0, "GAMEOVER"}, {Step::OppTick, 0, "GAMEEND"}}},
        {"user out ahead: the opponent must pass, not tie",
         10,
         8,
         {{Step::UserOut, 0, "GAMEOVER"},
          {Step::OppTick, 1, "GAMEOVER"},
          {Step::OppTick, 1, "GAMEOVER"},
          {Step::OppTick, 1, "GAMEEND"}}},
        {"user out ahead, the opponent crashes",
         10,
         8,
         {{Step::UserOut, 0, "GAMEOVER"}, {Step::OppTick, 1, "GAMEOVER"}, {Step::OppTick, -1, "GAMEEND"}}},
        {"opponent crashes behind the running user: won at once", 6, 5, {{Step::OppTick, -1, "WIN"}}},
        {"opponent crashes ahead: won on passing it",
         5,
         8,
         {{Step::OppTick, -1, "Idle"}, {Step::UserRows, 3, "Idle"}, {Step::UserRows, 1, "WIN"}}},
        {"opponent out first, user out before passing",
         5,
         8,
         {{Step::OppTick, -1, "Idle"}, {Step::UserRows, 2, "Idle"}, {Step::UserOut, 0, "GAMEEND"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->fsm->SendEvent("BG_LOADED");  // stands for "nothing from the race yet"
        StartRace();
        GameData::SetCurrentScore(c.mine);
        GameData::SetCurrentOtherScore(c.theirs);
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::UserRows:
                    Rows(s.n);
                    break;
                case Step::UserOut:
                    control->fsm->SendEvent("GAMEOVER");
                    UserOut();
                    break;
                case Step::OppTick:
                    db->ApplyAutoCount(s.n);
                    break;
            }
            const std::string shown = LastEvent();
            EXPECT_EQ(shown == "BG_LOADED" ? "Idle" : shown, s.event);
            ExpectBar();
        }
        control->GameVSDribbleResult();
    }
}

TEST_F(VSDribbleTest, ARaceDrivenByFramesEndsWithTheOpponentsVerdict) {
    // The user passes a row every half second. On odd seeds the user touches a block after twelve
    // seconds and the opponent, still running, decides the end; on even seeds the user keeps going
    // until the opponent crashes behind.
    int wins = 0, losses = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const int userOutFrame = seed % 2 == 1 ? 120 : -1;
        control->fsm->SendEvent("BG_LOADED");
        StartRace();
        Frames(68, 0.1f);
        EXPECT_EQ(GameData::CurrentOtherScore(), 0) << "the opponent's run-up";
        std::string ended;
        for (int frame = 0; frame < 5000 && ended.empty(); ++frame) {
            const bool running = userOutFrame < 0 || frame < userOutFrame;
            if (running && frame % 5 == 0) Rows(1);
            if (frame == userOutFrame) {
                control->fsm->SendEvent("GAMEOVER");
                UserOut();
            }
            Frames(1, 0.1f);
            ExpectBar();
            if (LastEvent() == "WIN" || LastEvent() == "GAMEEND") ended = LastEvent();
        }
        ASSERT_FALSE(ended.empty());
        EXPECT_FALSE(db->isVSDribblePlay) << "the opponent is out either way";
        if (userOutFrame < 0) {
            EXPECT_EQ(ended, "WIN");
            EXPECT_GT(GameData::CurrentScore(), GameData::CurrentOtherScore());
        } else {
            EXPECT_EQ(ended, "GAMEEND");
            EXPECT_FALSE(db->isDribblePlay);
        }
        const int coins = profile->Coin();
        control->GameVSDribbleResult();
        const bool won = GameData::CurrentScore() > GameData::CurrentOtherScore();
        (won ? wins : losses) += 1;
        EXPECT_EQ(profile->Coin() > coins, won);
        // Nothing more comes from the opponent once the result is in.
        const std::string last = LastEvent();
        Rows(3);
        Frames(20, 0.1f);
        EXPECT_EQ(LastEvent(), last);
    }
    EXPECT_GE(wins, 5);
    EXPECT_GE(losses, 1) << "a stopped user is usually overtaken";
}

}  // namespace
