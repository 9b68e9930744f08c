/*
 * Checks how sprites are found by name, in the provider's stock and in a single entry that loads
 * when asked. The stock is filled from component data as the holder object is built, and look-ups
 * go through the one shared instance. The resource entry asks the global sprite registry instead
 * and keeps its answer. Provider types must be registered before content that names them is built,
 * so the fixture's set-up does it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/ProviderTypes.h"
#include "game/core/SpriteProvider.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SpriteRegistry.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class SpriteProviderTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterProviderTypes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The registry is reached statically and outlives the engine, so sprites added by one test
        // would otherwise still be found by the next.
        engine::ui::Sprites::Default().Clear();
    }
};

TEST_F(SpriteProviderTest, StocksPreparedSpritesByTheirOwnName) {
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "sprites", "components": [
        {"type": "SpriteProvider", "preparedSprite": ["ui/icon/coin", "ui/badge/gold", "other/coin", ""]}]}]})"),
                                  "test.json", nullptr);
    SpriteProvider* p = SpriteProvider::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->gameObject()->ActiveSelf()) << "the holder switches itself off";
    EXPECT_EQ(p->GetSprite("gold"), "ui/badge/gold");
    EXPECT_EQ(p->GetSprite("coin"), "other/coin") << "a later sprite of the same name replaces the earlier";
    // Of the four entries one is empty and two end in "coin", which leaves 4 - 1 - 1 = 2 names.
    EXPECT_EQ(p->spriteStock.size(), 2u) << "an empty entry is not stocked";
    EXPECT_EQ(p->GetSprite("ui/badge/gold"), std::nullopt) << "the plain look-up takes names, not paths";
    EXPECT_EQ(p->GetSpriteIgnorePath("anything/gold"), "ui/badge/gold");
    EXPECT_EQ(p->GetSpriteIgnorePath("gold"), "ui/badge/gold");
    EXPECT_EQ(p->GetSprite("silver"), std::nullopt);
}

TEST_F(SpriteProviderTest, TheFirstProviderWinsAndASecondTakesItsObjectAway) {
    auto* first = GameObject::Create("a")->AddComponent<SpriteProvider>();
    // Held by handle because the test asks about this object after it is destroyed, when a raw
    // pointer would dangle.
    engine::Handle<GameObject> second(GameObject::Create("b"));
    second->AddComponent<SpriteProvider>();
    Frames(1);
    EXPECT_EQ(SpriteProvider::Instance(), first);
    EXPECT_FALSE(second) << "the whole object of the second goes";
    engine->DestroyImmediate(first->gameObject());
    EXPECT_EQ(SpriteProvider::Instance(), nullptr);
}

TEST_F(SpriteProviderTest, AResourceEntryLoadsOnFirstUseAndCanLetGo) {
    SpriteProvider::SpriteResource res{"ball", "ui/ball/ball3", "", std::nullopt};
    EXPECT_EQ(res.GetSprite(), std::nullopt) << "not in the resources yet";
    engine::ui::Sprites::Default().AddSprite("ui/ball/ball3", "tex/balls", Vec2(64));
    EXPECT_EQ(res.GetSprite(), "ui/ball/ball3");
    EXPECT_EQ(res.loadedSprite, "ui/ball/ball3");
    engine::ui::Sprites::Default().Clear();
    EXPECT_EQ(res.GetSprite(), "ui/ball/ball3") << "kept once loaded";
    // With the registry still empty, the look-up after this comes back empty only if the kept
    // sprite was really dropped.
    res.UnloadSprite();
    EXPECT_EQ(res.loadedSprite, std::nullopt);
    EXPECT_EQ(res.GetSprite(), std::nullopt) << "loads again after letting go";
}

}  // namespace
