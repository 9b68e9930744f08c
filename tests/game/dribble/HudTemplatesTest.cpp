// The dribble screens as a scene places them: under the UI anchor the object provider stocks, by
// the names the match graphs and the controller ask for.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameObjectProvider.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/dribble/DribbleTopUI.h"
#include "game/dribble/RunnerFixture.h"
#include "game/dribble/SingleDribbleResultUI.h"
#include "game/match/GameData.h"
#include "platform/engine/ContentLoader.h"

namespace {

// Builds a small scene from JSON, with both dribble screens placed inactive under the anchor that
// the provider is given, and then asks the provider for them by name. This covers the chain from
// template through anchor to provider, along with the wiring of each screen's fields, where a
// renamed template or child would break the match graphs.
class HudTemplatesTest : public dribbletest::RunnerTest {};

TEST_F(HudTemplatesTest, TheProviderOffersBothScreensByName) {
    // The scene below names its component types as strings, so the provider's types have to be
    // registered before it is built.
    RegisterObjectProviderTypes();
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "UIAnchor", "components": [{"type": "RectTransform"}], "children": [
            {"template": "templates/dribble/single-dribble-top", "active": false},
            {"template": "templates/dribble/single-dribble-result", "active": false}]}]},
        {"name": "GameObjectProvider",
         "components": [{"type": "GameObjectProvider", "grabAnchor": [{"object": "Canvas/UIAnchor"}]}]}]})"),
                                  "scenes/dribble-hud.json", engine->ActiveScene());
    GameObjectProvider* provider = GameObjectProvider::Instance();
    ASSERT_NE(provider, nullptr);

    // Set before the bar starts up, because it draws its state when shown; the text "3\n5" below
    // depends on it.
    GameData::SetCurrentStageScore(3);
    engine::GameObject* top = provider->GetObject("single-dribble-top");
    ASSERT_NE(top, nullptr);
    provider->StartupObject("single-dribble-top");
    EXPECT_TRUE(top->ActiveSelf());
    auto* bar = top->GetComponent<DribbleTopUI>();
    ASSERT_NE(bar, nullptr);
    // Every field is tested before the step text is read, so a lost reference in the template
    // shows up here.
    EXPECT_TRUE(bar->stageText && bar->stagePhaseText && bar->playerName && bar->playerProfileImage &&
                bar->scoreText && bar->stepText && bar->stepGauge);
    EXPECT_EQ(bar->stepText->text, "3\n5");
    // The controller refreshes the bar by name.
    EXPECT_TRUE(top->SendMessage("Refresh"));

    // The result screen is fetched but not started: its references must already be wired by the
    // template itself.
    engine::GameObject* result = provider->GetObject("single-dribble-result");
    ASSERT_NE(result, nullptr);
    auto* screen = result->GetComponent<SingleDribbleResultUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->totalScoreText && screen->bestScoreText && screen->scoreText && screen->coinNumText &&
                screen->globalRankTab && screen->rewardsAdsBtn);
}

}  // namespace
