/*
 * Drives the review prompt through a long run of simulated matches and checks when it appears,
 * when it stops and which page the rating answer opens. PlayMatches raises the global play count
 * one match at a time, lets GameControl decide whether to prompt, then answers and removes the
 * prompt before the next match. Successive calls in one test continue from the count the last one
 * reached, so their limits have to grow.
 */
#include <gtest/gtest.h>

#include "game/match/AppControlFixture.h"
#include "game/screens/ReviewDlg.h"
#include "game/screens/ScreenTypes.h"

using engine::GameObject;

namespace apptest {
namespace {

class ReviewTest : public AppControlTest {
  protected:
    void SetUp() override {
        AppControlTest::SetUp();
        RegisterScreenTypes();
        content.Write("templates/review.json",
                      R"({"name": "review", "components": [{"type": "ReviewDlg"}]})");
        content.Write("config/store.json", R"({"storePageUrl": "https://store.test/soccer"})");
        engine->LoadScene("main");
        StartRun();
        MakeProviders();
        auto* anchor = GameObject::Create("anchor");
        anchor->SetTag("UIAnchor");
        engine->urlHandler = [this](const std::string& url) { handled.push_back(url); };
    }

    // Plays matches up to `lastCount`, answering every prompt with `answer`; the play counts at
    // which the prompt came.
    std::vector<int> PlayMatches(int lastCount, int answer) {
        std::vector<int> shownAt;
        for (int n = GameData::gamePlayCount + 1; n <= lastCount; ++n) {
            GameData::gamePlayCount = n;
            GameControl::Instance()->CheckReviewPopUP();
            for (GameObject* prompt : Copies("review")) {
                shownAt.push_back(n);
                prompt->GetComponent<ReviewDlg>()->ButtonActSelect(answer);
                // Removed at once, so that the search for copies after the next match can't find
                // this prompt again and count it twice.
                engine->DestroyImmediate(prompt);
            }
        }
        return shownAt;
    }

    std::vector<std::string> handled;
};

// Refusals keep a gap of seven: 4, 11, 18, 25. Going on to 200 adds 32, 39, 46, 53, 60 and 67,
// which makes ten.
TEST_F(ReviewTest, RefusedPromptsComeBackSevenMatchesLaterUntilTheTenth) {
    EXPECT_EQ(PlayMatches(25, 1), (std::vector<int>{4, 11, 18, 25}));
    EXPECT_EQ(settings->ReviewShowCount(), 4);
    EXPECT_EQ(GameData::playCountAtLastReviewShow, 25);
    EXPECT_EQ(PlayMatches(200, 1).size(), 6u) << "ten refusals in all, then never again";
    EXPECT_EQ(settings->ReviewShowCount(), 10);
    EXPECT_TRUE(handled.empty());
}

TEST_F(ReviewTest, RatingOpensTheStorePageAndEndsThePrompts) {
    EXPECT_EQ(PlayMatches(11, 1), (std::vector<int>{4, 11}));
    EXPECT_EQ(PlayMatches(18, 0), (std::vector<int>{18}));
    // The show count doubles as the marker for a given rating: kRated replaces the number of
    // prompts, and no later match brings the prompt back.
    EXPECT_EQ(settings->ReviewShowCount(), ReviewDlg::kRated);
    EXPECT_EQ(handled, (std::vector<std::string>{"https://store.test/soccer"}));
    EXPECT_EQ(engine->openedUrls, handled);
    EXPECT_TRUE(PlayMatches(100, 1).empty());
}

TEST(ReviewConfig, TheShippedStorePageIsConfigured) {
    engine::Resources::SetContentDir(KV_CONTENT_DIR);
    EXPECT_EQ(ReviewDlg::StorePageUrl().rfind("https://", 0), 0u) << ReviewDlg::StorePageUrl();
    engine::Resources::SetContentDir("");
    engine::Resources::ClearCache();
}

}  // namespace
}  // namespace apptest
