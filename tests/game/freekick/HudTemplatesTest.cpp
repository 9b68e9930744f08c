// The free-kick screens as shipped: every template builds, and its components are wired to the
// objects they drive.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/freekick/FreekickScoreListUI.h"
#include "game/freekick/HudFixture.h"
#include "game/freekick/ScorePop.h"
#include "game/freekick/SingleFreekickResultUI.h"
#include "game/freekick/SingleFreekickTopUI.h"
#include "game/freekick/WindIndicator.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Resources.h"

using namespace hudtest;

// Loads the screen templates from the real content folder instead of building objects by hand,
// which ties the shipped data to the component classes. The first test instantiates every entry of
// the folder; the second picks single templates and checks that the fields their components depend
// on are filled. A renamed object or field in a template shows up here as an empty handle.
TEST_F(HudTest, EveryShippedTemplateBuilds) {
    // Counted so that an empty folder fails the test instead of passing with nothing checked.
    int built = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(engine::Resources::FullPath("templates/freekick"))) {
        // The file extension is dropped because Instantiate takes the path without it.
        const std::string path = "templates/freekick/" + e.path().stem().string();
        engine::GameObject* obj = nullptr;
        EXPECT_NO_THROW(obj = engine::Content::Instantiate(path)) << path;
        EXPECT_NE(obj, nullptr) << path;
        ++built;
    }
    EXPECT_GT(built, 0);
}

TEST_F(HudTest, TemplatesWireTheirComponents) {
    auto* top = engine::Content::Instantiate("templates/freekick/single-freekick-top")
                    ->GetComponent<SingleFreekickTopUI>();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->timeText && top->scoreText && top->comboAnchor && top->missionMarkObj);
    EXPECT_EQ(top->comboText.size(), 2u);

    auto* list = engine::Content::Instantiate("templates/freekick/freekick-scorelist")
                     ->GetComponent<FreekickScoreListUI>();
    ASSERT_NE(list, nullptr);
    // The two lists are used in parallel, line i with its transform i, so their sizes have to
    // agree before the entries are checked.
    ASSERT_EQ(list->scoreTextTrans.size(), list->scoreText.size());
    for (const auto& line : list->scoreTextTrans) EXPECT_TRUE(line);

    auto* wind =
        engine::Content::Instantiate("templates/freekick/wind-indicator")->GetComponent<WindIndicator>();
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->anchor && wind->windText && wind->WindSeqAnim && wind->windAnimAnchor);

    auto* result = engine::Content::Instantiate("templates/freekick/single-freekick-result")
                       ->GetComponent<SingleFreekickResultUI>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->resultScoreText && result->bestScoreText && result->totalScoreText &&
                result->coinNumText && result->globalRankTab && result->rewardsAdsBtn);

    auto* pop = engine::Content::Instantiate("templates/freekick/scorePop");
    // Startup is run as well, because only writing a value proves that the pop-up has found the
    // text inside its own template.
    pop->GetComponent<ScorePop>()->Startup(engine::Value(std::string("300")));
    EXPECT_EQ(pop->GetComponentInChildren<engine::ui::Text>()->text, "+300");
}
