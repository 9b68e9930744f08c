// The versus free-kick result: the local player's goals against the opponent's by kick order, the
// outcome (a tie loses) and the coins a win pays.
#include <gtest/gtest.h>

#include <string>

#include "VersusScreenFixture.h"
#include "game/catalog/LeagueStatic.h"
#include "game/core/NumberFormat.h"
#include "game/versus/VSFreekickResultUI.h"
#include "platform/l10n/Localization.h"

namespace {

class ResultScreen : public versustest::VersusScreenTest {
  protected:
    void SetUp() override {
        // The base SetUp must run first: it registers the component types and resets GameData, and
        // both must be done before the template is built.
        VersusScreenTest::SetUp();
        obj = Place("templates/versus/vs-freekick-result");
        screen = obj->GetComponent<VSFreekickResultUI>();
        ASSERT_NE(screen, nullptr);
    }
    // Fills both lists with six entries, goals first and misses after. The arguments go by kick
    // order, not by local player and opponent, and neither may exceed 6 because the writes are
    // unchecked.
    static void Goals(int first, int second) {
        GameData::firstPlayerScoreList.assign(6, false);
        GameData::secondPlayerScoreList.assign(6, false);
        for (int i = 0; i < first; ++i) GameData::firstPlayerScoreList[static_cast<size_t>(i)] = true;
        for (int i = 0; i < second; ++i) GameData::secondPlayerScoreList[static_cast<size_t>(i)] = true;
    }

    engine::GameObject* obj = nullptr;
    VSFreekickResultUI* screen = nullptr;
};

TEST_F(ResultScreen, ScoresByKickOrderAndATieLoses) {
    struct Case {
        int order, first, second;
        const char* mine;
        const char* theirs;
        bool won;
    };
    // With order 1 the local player kicks second. So {1, 4, 2} gives the local player the second
    // list's 2 goals against 4, which is a loss.
    const Case cases[] = {
        {0, 4, 2, "4", "2", true}, {0, 2, 4, "2", "4", false}, {1, 4, 2, "2", "4", false},
        {1, 2, 4, "4", "2", true}, {0, 3, 3, "3", "3", false}, {1, 5, 5, "5", "5", false},
    };
    for (const Case& c : cases) {
        GameData::vsFreekickPlayOrder = c.order;
        Goals(c.first, c.second);
        // Showing the screen is what draws it. Each case hides it again at the end so that the
        // next activation redraws with new data.
        obj->SetActive(true);
        const std::string label =
            std::to_string(c.order) + ":" + std::to_string(c.first) + "-" + std::to_string(c.second);
        EXPECT_EQ(screen->playerNameText[0]->text, "Player");
        EXPECT_EQ(screen->playerNameText[1]->text, "GrimMoose4512");
        EXPECT_EQ(screen->playerScoreText[0]->text, c.mine) << label;
        EXPECT_EQ(screen->playerScoreText[1]->text, c.theirs) << label;
        EXPECT_EQ(screen->resultText->text, l10n::Get(c.won ? "youWin" : "youLose")) << label;
        EXPECT_EQ(screen->winMarkSelect->GetCurrentTab(), c.won ? 0 : 1) << label;
        EXPECT_EQ(screen->flagImage[1]->sprite, "flag/tex-flag-kor");
        obj->SetActive(false);
    }
    // The loop compares the text with the same lookup, so this pins the actual wording.
    EXPECT_EQ(l10n::Get("youLose"), "You Lose");
}

TEST_F(ResultScreen, RewardIsTwiceTheLeagueFeeAndTheRankTabStartsHidden) {
    const auto& leagues = LeagueStatic::GetLeagueList(KvGameMode::Freekick);
    ASSERT_GE(leagues.size(), 2u);
    GameData::currentGameMode = KvGameMode::Freekick;
    // League numbers count from zero, so this picks the same league as leagues.back() below.
    GameData::currentLeagueNum = static_cast<int>(leagues.size()) - 1;
    // Switched on beforehand so that the check below proves that showing the screen hides it.
    screen->globalRankTab->SetActive(true);
    obj->SetActive(true);
    EXPECT_EQ(screen->rewardNumText->text, kv::FormatValue(2 * leagues.back()->gameFee, "N0"));
    EXPECT_FALSE(screen->globalRankTab->ActiveSelf());

    GameData::currentLeagueNum = 99;  // no such league: nothing to pay
    // The object is already active, so the redraw is asked for directly.
    screen->Refresh();
    EXPECT_EQ(screen->rewardNumText->text, "0");
}

}  // namespace
