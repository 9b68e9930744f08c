// The versus dribble result: both players' rows, the outcome (a tie loses), and the coins a win pays.
#include <gtest/gtest.h>

#include <string>

#include "VersusScreenFixture.h"
#include "game/catalog/LeagueStatic.h"
#include "game/versus/VSDribbleResultUI.h"
#include "platform/l10n/Localization.h"

namespace {

class DribbleResultScreen : public versustest::VersusScreenTest {
  protected:
    void SetUp() override {
        VersusScreenTest::SetUp();
        // The mode is set before the template is placed, so the screen never opens without it.
        GameData::currentGameMode = KvGameMode::Dribble;
        obj = Place("templates/versus/vs-dribble-result");
        screen = obj->GetComponent<VSDribbleResultUI>();
        ASSERT_NE(screen, nullptr);
    }

    engine::GameObject* obj = nullptr;
    VSDribbleResultUI* screen = nullptr;
};

TEST_F(DribbleResultScreen, RowsOfBothPlayersAndATieLoses) {
    struct Case {
        int mine, theirs;
        bool won;
    };
    // Only a strictly higher score wins, so 9-9 and 0-0 both expect the losing text and tab 1.
    const Case cases[] = {{14, 9, true}, {9, 14, false}, {9, 9, false}, {1, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.mine) + "-" + std::to_string(c.theirs);
        GameData::SetCurrentScore(c.mine);
        GameData::SetCurrentOtherScore(c.theirs);
        // The screen fills its rows when it is activated, so each case opens it after setting the
        // scores and closes it at the end; without the closing, the next SetActive(true) would
        // change nothing.
        obj->SetActive(true);
        EXPECT_EQ(screen->playerNameText[0]->text, "Player");
        EXPECT_EQ(screen->playerNameText[1]->text, "GrimMoose4512");
        EXPECT_EQ(screen->playerScoreText[0]->text, std::to_string(c.mine)) << label;
        EXPECT_EQ(screen->playerScoreText[1]->text, std::to_string(c.theirs)) << label;
        EXPECT_EQ(screen->resultText->text, l10n::Get(c.won ? "youWin" : "youLose")) << label;
        EXPECT_EQ(screen->winMarkSelect->GetCurrentTab(), c.won ? 0 : 1) << label;
        EXPECT_EQ(screen->flagImage[0]->sprite, "flag/tex-flag-trans");
        EXPECT_EQ(screen->flagImage[1]->sprite, "flag/tex-flag-kor");
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(screen->playerIcon[i]->sprite, "ui/profile/sample-profile");
        obj->SetActive(false);
    }
}

TEST_F(DribbleResultScreen, RewardIsTwiceTheDribbleLeagueFeeAndFliesToTheWinner) {
    LeagueStatic* league = LeagueStatic::GetLeagueStatic(KvGameMode::Dribble, 0);
    ASSERT_NE(league, nullptr);
    // The fee is overwritten in the catalog entry so the expected reward is fixed: 2 times 1500,
    // shown with a thousands separator as "3,000".
    league->gameFee = 1500;
    GameData::currentLeagueNum = 0;
    GameData::SetCurrentScore(3);
    GameData::SetCurrentOtherScore(5);
    // Switched on beforehand so that finding it off afterwards proves that opening the screen hid
    // it.
    screen->globalRankTab->SetActive(true);
    obj->SetActive(true);
    EXPECT_EQ(screen->rewardNumText->text, "3,000");
    EXPECT_FALSE(screen->globalRankTab->ActiveSelf());
    // The reward flies to a point half a unit above the winner's name.
    const engine::Vec3 lift(0, 0.5f, 0);
    EXPECT_EQ(screen->RewardTarget(), screen->playerNameText[1]->transform()->Position() + lift)
        << "the opponent won";
    // The target follows the scores at the time of the call: the screen is neither reopened nor
    // refreshed before the next check.
    GameData::SetCurrentScore(6);
    EXPECT_EQ(screen->RewardTarget(), screen->playerNameText[0]->transform()->Position() + lift);

    GameData::currentLeagueNum = 99;  // no such league: nothing to pay
    // The screen is already open, so Refresh is what makes it look up the league again; with none
    // found the reward becomes "0" and the old "3,000" does not stay.
    screen->Refresh();
    EXPECT_EQ(screen->rewardNumText->text, "0");
}

}  // namespace
