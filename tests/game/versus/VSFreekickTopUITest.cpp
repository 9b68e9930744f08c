// The versus free-kick score bar: who stands in which column, the goals, and the marks of the block
// of ten kicks being played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VersusScreenFixture.h"
#include "game/versus/VSFreekickTopUI.h"

namespace {

class TopBar : public versustest::VersusScreenTest {
  protected:
    void SetUp() override {
        VersusScreenTest::SetUp();
        obj = Place("templates/versus/vs-freekick-top");
        bar = obj->GetComponent<VSFreekickTopUI>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->playerScoreBoard.size(), 10u);
    }
    // One letter per mark: G goal, N no goal, - not taken.
    std::string Marks() const {
        std::string out;
        // Colours are matched against the bar's own three, in this order. A '?' means a mark has
        // some other colour, which fails any comparison with an expected string.
        for (const auto& m : bar->playerScoreBoard)
            out += m->color == bar->goalIn    ? 'G'
                   : m->color == bar->noGoal  ? 'N'
                   : m->color == bar->noCount ? '-'
                                              : '?';
        return out;
    }
    // Kicks alternate first, second, first ...: "GN" is the first kicker scoring and the second missing.
    static void Kicks(const std::string& kicks) {
        // Both lists are emptied first, so each call describes the whole match so far instead of
        // adding to the last one. "GNG" gives the first kicker {true, true}, the second {false},
        // and a shoot count of 3.
        GameData::firstPlayerScoreList.clear();
        GameData::secondPlayerScoreList.clear();
        for (size_t i = 0; i < kicks.size(); ++i)
            (i % 2 == 0 ? GameData::firstPlayerScoreList : GameData::secondPlayerScoreList)
                .push_back(kicks[i] == 'G');
        // The count matches the recorded results here. A test that wants a kick still under way
        // must raise it after this call.
        GameData::shootCount = static_cast<int>(kicks.size());
    }
    std::string Text(const std::vector<engine::Handle<engine::ui::Text>>& t, size_t i) const {
        return t[i]->text;
    }

    engine::GameObject* obj = nullptr;
    VSFreekickTopUI* bar = nullptr;
};

TEST_F(TopBar, TheFirstKickerStandsInTheFirstColumn) {
    for (int order : {0, 1}) {
        GameData::vsFreekickPlayOrder = order;
        obj->SetActive(true);
        // The column follows the kick order, not who is local: with order 1 the local player kicks
        // second and stands in column 1.
        const size_t me = order == 1 ? 1 : 0;
        const size_t them = 1 - me;
        EXPECT_EQ(Text(bar->playerName, me), "Player") << order;
        EXPECT_EQ(Text(bar->playerName, them), "GrimMoose4512") << order;
        EXPECT_EQ(bar->flagImage[them]->sprite, "flag/tex-flag-kor") << order;
        EXPECT_EQ(bar->flagImage[me]->sprite, "flag/tex-flag-trans") << "no flag chosen; " << order;
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(bar->playerIcon[i]->sprite, "ui/profile/sample-profile");
        // Hidden again so that the next order is drawn by a fresh activation.
        obj->SetActive(false);
    }
}

TEST_F(TopBar, MarksShowTheCurrentBlockOfTenKicks) {
    struct Case {
        std::string kicks;  // every kick so far, in order
        const char* marks;
        const char* first;
        const char* second;
    };
    // The marks restart with each block while the scores count the whole match. Ten kicks still
    // fill the first block; the eleventh starts the second, so one more goal shows a single G but
    // raises 3 to 4. With 22 kicks the third block holds just the last two.
    const Case cases[] = {
        {"", "----------", "0", "0"},
        {"GNG", "GNG-------", "2", "0"},
        {"NNGGGNGGNG", "NNGGGNGGNG", "3", "3"},
        // Sudden death: kick 10 opens the second block.
        {"NNGGGNGGNG"
         "G",
         "G---------", "4", "3"},
        {"NNGGGNGGNG"
         "GG",
         "GG--------", "4", "4"},
        {"NNGGGNGGNG"
         "GGNNGGNNGN",
         "GGNNGGNNGN", "6", "5"},
        {"NNGGGNGGNG"
         "GGNNGGNNGN"
         "NG",
         "NG--------", "6", "6"},
    };
    // Shown once and left active, so every later redraw in the loop has to come from the score
    // event.
    obj->SetActive(true);
    for (const Case& c : cases) {
        Kicks(c.kicks);
        GameData::OnScoreDataChange.doAction();
        EXPECT_EQ(Marks(), c.marks) << c.kicks.size() << " kicks";
        EXPECT_EQ(Text(bar->playerScore, 0), c.first) << c.kicks.size() << " kicks";
        EXPECT_EQ(Text(bar->playerScore, 1), c.second) << c.kicks.size() << " kicks";
    }
}

TEST_F(TopBar, AKickCountedBeforeItsResultShowsAsNotTaken) {
    obj->SetActive(true);
    Kicks("GN");
    // Set after Kicks, which left it at 2. The third kick belongs to the first kicker, whose list
    // still has one entry, so there is no result to show for it.
    GameData::shootCount = 3;  // the third kick is under way
    bar->ScoreData();
    EXPECT_EQ(Marks(), "GN--------");
}

TEST_F(TopBar, SuddenDeathClearsTheMarksAndRedrawsFollowTheMatchWhileShown) {
    obj->SetActive(true);
    // The first kicker takes the even positions, G G G N N, and the second G G N N N, hence 3 and
    // 2 below.
    Kicks("GGGGGNNNNN");
    GameData::OnScoreDataChange.doAction();
    EXPECT_EQ(Marks(), "GGGGGNNNNN");
    // Clears the marks alone; the score lists and the score texts are left as they were.
    bar->ResetBoard();
    EXPECT_EQ(Marks(), "----------");
    EXPECT_EQ(Text(bar->playerScore, 0), "3") << "the scores stay";
    EXPECT_EQ(Text(bar->playerScore, 1), "2");

    obj->SetActive(false);
    // The eleventh kick opens a new block, so once the bar redraws it shows one G and not the ten
    // older marks.
    Kicks("GGGGGNNNNNG");
    GameData::OnScoreDataChange.doAction();
    EXPECT_EQ(Marks(), "----------") << "a hidden bar does not listen";
    obj->SetActive(true);
    EXPECT_EQ(Marks(), "G---------") << "showing it redraws";
}

}  // namespace
