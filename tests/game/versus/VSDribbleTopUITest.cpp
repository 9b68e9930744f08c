// The versus dribble score bar: the local player on the left, the opponent on the right, and both
// row counts following the match state while the bar is shown.
#include <gtest/gtest.h>

#include "VersusScreenFixture.h"
#include "game/versus/VSDribbleTopUI.h"

namespace {

class DribbleTopBar : public versustest::VersusScreenTest {
  protected:
    void SetUp() override {
        VersusScreenTest::SetUp();
        obj = Place("templates/versus/vs-dribble-top");
        bar = obj->GetComponent<VSDribbleTopUI>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->playerScoreText.size(), 2u);
        ASSERT_EQ(bar->flagImage.size(), 2u);
    }
    std::string Score(size_t i) const { return bar->playerScoreText[i]->text; }

    engine::GameObject* obj = nullptr;
    VSDribbleTopUI* bar = nullptr;
};

TEST_F(DribbleTopBar, ShowsBothPlayersAndFollowsBothScoresWhileShown) {
    GameData::SetCurrentScore(1200);
    GameData::SetCurrentOtherScore(7);
    obj->SetActive(true);
    EXPECT_EQ(bar->playerNameText[0]->text, "Player");
    EXPECT_EQ(bar->playerNameText[1]->text, "GrimMoose4512");
    EXPECT_EQ(bar->flagImage[0]->sprite, "flag/tex-flag-trans") << "no flag chosen";
    EXPECT_EQ(bar->flagImage[1]->sprite, "flag/tex-flag-kor");
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(bar->playerIcon[i]->sprite, "ui/profile/sample-profile");
    EXPECT_EQ(Score(0), "1,200");
    EXPECT_EQ(Score(1), "7");

    GameData::SetCurrentScore(1201);
    EXPECT_EQ(Score(0), "1,201");
    EXPECT_EQ(Score(1), "7");
    GameData::SetCurrentOtherScore(8);
    EXPECT_EQ(Score(0), "1,201");
    EXPECT_EQ(Score(1), "8");

    // Hidden, it lets go of both scores; shown again, it catches up.
    obj->SetActive(false);
    GameData::SetCurrentScore(3);
    GameData::SetCurrentOtherScore(4);
    EXPECT_EQ(Score(0), "1,201");
    EXPECT_EQ(Score(1), "8");
    obj->SetActive(true);
    EXPECT_EQ(Score(0), "3");
    EXPECT_EQ(Score(1), "4");
}

TEST_F(DribbleTopBar, RefreshPicksUpANewOpponent) {
    obj->SetActive(true);
    db->vsPlayer.name = "FurryOwl77";
    db->vsPlayer.flagCode = "xyz";  // no such picture
    bar->Refresh();
    EXPECT_EQ(bar->playerNameText[1]->text, "FurryOwl77");
    EXPECT_EQ(bar->flagImage[1]->sprite, "");
}

}  // namespace
