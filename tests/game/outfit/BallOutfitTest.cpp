// Dressing ball models: the player's equipped ball, the opponent's, or a given one.
#include <gtest/gtest.h>

#include "OutfitFixture.h"
#include "platform/engine/Layers.h"

namespace {

using outfittest::OutfitTest;

// Follows one ball model through the sources of its look by comparing the renderer's shared
// material after each update. Equip and Opponent change only stored data, so UpdateOutfit has to
// run before the model shows it.
TEST_F(OutfitTest, BallsWearThePlayersTheOpponentsOrAGivenBall) {
    BallOutfit* ball = PlaceBall();
    EXPECT_EQ(ball->ballRenderer->sharedMaterial(), Mat("ball01")) << "the default ball on enable";
    Equip("ball14");
    ball->UpdateOutfit();
    EXPECT_EQ(ball->ballRenderer->sharedMaterial(), Mat("ball14")) << "changes at once";

    Opponent({"char06", "uUp30", "uDn15", "sc15", "sh03", "ha18", "ball27"});
    ball->isVSPlayer = true;
    ball->UpdateOutfit();
    EXPECT_EQ(ball->ballRenderer->sharedMaterial(), Mat("ball27"));
    // Six ids, the hair left out: although a ball is among them, the list is refused and the
    // player's ball14 is worn.
    Opponent({"char06", "uUp30", "uDn15", "sc15", "sh03", "ball27"});
    ball->UpdateOutfit();
    EXPECT_EQ(ball->ballRenderer->sharedMaterial(), Mat("ball14")) << "an incomplete opponent outfit";

    ball->UpdateOutfit("ball05");
    EXPECT_EQ(ball->ballRenderer->sharedMaterial(), Mat("ball05"));
    ball->UpdateOutfit("nope");
    EXPECT_EQ(ball->ballRenderer->sharedMaterial(), Mat("ball05")) << "an unknown ball keeps the look";
}

TEST_F(OutfitTest, BallGoesToItsLayerAndLosesItsMaterialWhenRemoved) {
    engine::GameObject* go = engine::Content::Instantiate("templates/character/ball");
    // Inactive while the component is replaced, so that the layer and renderer are set before
    // enabling uses them.
    go->SetActive(false);
    auto* ball = go->GetComponent<BallOutfit>();
    engine->DestroyImmediate(ball);
    ball = go->AddComponent<BallOutfit>();
    ball->layerName = "UI";
    ball->ballRenderer = go->GetComponent<engine::Renderer>();
    go->SetActive(true);
    EXPECT_EQ(go->Layer(), engine::Layers::NameToLayer("UI"));
    // Copied out first, because the ball component is gone when the material is checked.
    engine::Handle<engine::Renderer> renderer = ball->ballRenderer;
    engine->DestroyImmediate(ball);
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
}

}  // namespace
