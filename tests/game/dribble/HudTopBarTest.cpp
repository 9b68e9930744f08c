// The single and mission dribble bar, as shipped in its template: title, score, the rows toward
// the shoot line and the bar's way out when the line is reached.
#include <gtest/gtest.h>

#include "game/dribble/DribbleTopUI.h"
#include "game/dribble/RunnerFixture.h"
#include "game/match/GameData.h"
#include "platform/engine/ContentLoader.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Animator.h"

namespace {

using engine::GameObject;

// Opens the bar from its template and changes the match state in GameData, then reads back texts,
// gauge, animation state and the count of the cardOpen sound. Score changes reach the bar by
// themselves while it is shown, whereas a new stage, style or language is followed by Refresh.
// Match state set before Bar() is what the first drawing shows, so the order of these calls
// matters in each test.
class HudTopBarTest : public dribbletest::RunnerTest {
  protected:
    void SetUp() override {
        RunnerTest::SetUp();
        GameData::currentGameMode = KvGameMode::Dribble;
        GameData::currentGameStyle = KvGameStyle::Single;
    }
    void TearDown() override {
        // The language is global and would otherwise carry over from the title test into later
        // ones.
        l10n::Reset();
        RunnerTest::TearDown();
    }
    DribbleTopUI* Bar() {
        root = engine::Content::Instantiate("templates/dribble/single-dribble-top");
        bar = root->GetComponent<DribbleTopUI>();
        return bar;
    }
    std::string Text(const std::string& which) const {
        const engine::Handle<engine::ui::Text>* text = which == "Stage"        ? &bar->stageText
                                                       : which == "StagePhase" ? &bar->stagePhaseText
                                                       : which == "Score"      ? &bar->scoreText
                                                                               : &bar->stepText;
        return *text ? (*text)->text : "<unwired " + which + ">";
    }
    // A missing gauge gives -1, which no fill between 0 and 1 can be mistaken for.
    float Gauge() const { return bar->stepGauge ? bar->stepGauge->FillAmount() : -1.f; }
    std::string BarState() const {
        return root->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name;
    }

    GameObject* root = nullptr;
    DribbleTopUI* bar = nullptr;
};

TEST_F(HudTopBarTest, TheTitleNamesTheStageOrTheMission) {
    // Stage numbers count from 0 but are shown from 1, so 2 reads as stage 3.
    GameData::SetCurrentStageNum(2);
    Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Text("Stage"), "<size=36>Stage</size> 3");
    EXPECT_EQ(Text("StagePhase"), "Stage 3");
    EXPECT_EQ(BarState(), "pop");

    l10n::SetLanguage("korean");
    GameData::SetCurrentStageNum(0);
    bar->Refresh();
    EXPECT_EQ(Text("StagePhase"), "스테이지 1");

    l10n::SetLanguage("english");
    GameData::currentGameStyle = KvGameStyle::Mission;
    // With a default mission state there is no particular mission to name, and both titles must
    // still show the plain word.
    GameData::currentMissionState = MatchMission{};
    bar->Refresh();
    EXPECT_EQ(Text("Stage"), "Mission");
    EXPECT_EQ(Text("StagePhase"), "Mission");
}

TEST_F(HudTopBarTest, ScoreAndRowsRedrawFromTheMatchState) {
    GameData::SetCurrentScore(1234);
    // Two of the first stage's five rows: the gauge stands at 2 / 5 = 0.4.
    GameData::SetCurrentStageScore(2);
    Bar();
    EXPECT_EQ(Text("Score"), "1,234") << "drawn when shown";
    EXPECT_EQ(Text("Step"), "2\n5");
    EXPECT_FLOAT_EQ(Gauge(), 0.4f);

    // No Refresh follows here, so the new texts prove that the bar listens to the score changes.
    GameData::SetCurrentScore(1235);
    GameData::SetCurrentStageScore(3);
    EXPECT_EQ(Text("Score"), "1,235");
    EXPECT_EQ(Text("Step"), "3\n5");
    EXPECT_FLOAT_EQ(Gauge(), 0.6f);

    // Hidden, the bar stops listening.
    bar->gameObject()->SetActive(false);
    GameData::SetCurrentScore(7);
    EXPECT_EQ(Text("Score"), "1,235");
}

TEST_F(HudTopBarTest, TheFifthRowOfTheFirstStageSendsTheBarOutOnce) {
    Bar();
    // Stops one short of the line, to show that the sound belongs to the fifth row and not to an
    // earlier one.
    for (int rows = 1; rows <= 4; ++rows) GameData::SetCurrentStageScore(rows);
    EXPECT_EQ(PlayedCount("cardOpen"), 0);
    GameData::SetCurrentStageScore(5);
    EXPECT_EQ(Text("Step"), "5\n5");
    EXPECT_FLOAT_EQ(Gauge(), 1.f);
    EXPECT_EQ(PlayedCount("cardOpen"), 1);
    EXPECT_EQ(BarState(), "out");
    // Setting an equal value still announces it, so the bar has to remember that it has already
    // gone out; otherwise the sound would play twice.
    GameData::SetCurrentStageScore(5);  // the same value announced again
    EXPECT_EQ(PlayedCount("cardOpen"), 1);

    // A new stage starts from 0 and may complete again (the second stage's line is at 9).
    GameData::SetCurrentStageNum(1);
    GameData::SetCurrentStageScore(0);
    // The count runs on from the first stage, so 2 in all means that rows 1 to 8 were silent and
    // the ninth played once.
    for (int rows = 1; rows <= 9; ++rows) GameData::SetCurrentStageScore(rows);
    EXPECT_EQ(Text("Step"), "9\n9");
    EXPECT_EQ(PlayedCount("cardOpen"), 2);
}

TEST_F(HudTopBarTest, AfterAContinueTheBarCountsTowardTheFullTarget) {
    Bar();
    for (int rows = 1; rows <= 5; ++rows) GameData::SetCurrentStageScore(rows);
    ASSERT_EQ(PlayedCount("cardOpen"), 1);
    // The final shot missed: the continued run starts one row short of the line.
    GameData::SetCurrentStageScore(4);
    // The course takes the 4 rows already made off its 5 and lays 1. The bar keeps the whole
    // target instead, showing 4 of 5 and a gauge of 0.8.
    GameData::scoreBeforeContinue = 4;
    GameData::rewardsAdContinueNum = 1;
    GameData::SetCurrentStageScore(4);
    // Refresh brings the bar back from "out" to "pop", and reaching row 5 again must then send it
    // out a second time.
    bar->Refresh();
    EXPECT_EQ(Text("Step"), "4\n5") << "not the 1 row the course lays out";
    EXPECT_FLOAT_EQ(Gauge(), 0.8f);
    EXPECT_EQ(BarState(), "pop");
    GameData::SetCurrentStageScore(5);
    EXPECT_EQ(PlayedCount("cardOpen"), 2) << "the continued run reaches the line again";
    EXPECT_EQ(BarState(), "out");
}

}  // namespace
