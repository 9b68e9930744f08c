/*
 * Checks how a price label and its currency icon follow the cost handed to the control. The
 * fixture registers two sprites, stocks them in a SpriteProvider and wires a text and an image
 * into the control. The tests set the shortening limit and prefix first, then the cost, and read
 * label and icon straight away without stepping a frame. Integer costs and text-based double costs
 * go through separate setters with different shortening rules.
 */
#include <gtest/gtest.h>

#include "game/core/KvCostControl.h"
#include "game/core/SpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

class CostControlTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The two sizes differ on purpose, so a test can tell from the image's size which sprite
        // last set it. They are registered before the provider is asked to stock them by name.
        ui::Sprites::Default().AddSprite("ui/icon/coin", "tex/icons", Vec2(40, 30));
        ui::Sprites::Default().AddSprite("ui/icon/bucks", "tex/icons", Vec2(24, 24));
        auto* sprites = GameObject::Create("SpriteProvider")->AddComponent<SpriteProvider>();
        sprites->InsertSprite("ui/icon/coin");
        sprites->InsertSprite("ui/icon/bucks");

        GameObject* root = GameObject::Create("price");
        control = root->AddComponent<KvCostControl>();
        GameObject* label = GameObject::Create("amount");
        label->transform()->SetParent(root->transform(), false);
        control->amountText.Reset(label->AddComponent<ui::Text>());
        GameObject* icon = GameObject::Create("icon");
        icon->transform()->SetParent(root->transform(), false);
        ui::RectTransform::Of(icon);
        control->costType.Reset(icon->AddComponent<ui::Image>());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The default registry is shared, so the sprites added in SetUp are removed here to keep
        // them out of other tests.
        ui::Sprites::Default().Clear();
    }
    const std::string& Label() const { return control->amountText->text; }
    ui::Image* Icon() const { return control->costType.Get(); }
    bool IconShown() const { return Icon()->gameObject()->ActiveSelf(); }

    KvCostControl* control = nullptr;
};

TEST_F(CostControlTest, LabelAndIconFollowTheCost) {
    struct Case {
        KvCost cost;
        int limit;
        std::string prefix;
        std::string label;
        bool icon;
    };
    // The limit is the largest amount written in full: 9999 at limit 9999 stays as it is, 10000
    // becomes 10K. Limits of 0 and -1 turn shortening off, so 1000000 keeps its digits. A free
    // cost shows FREE only with a non-zero amount, and neither FREE nor the dash takes the prefix.
    const Case cases[] = {
        {{KvCostType::free, 0}, 0, "", "", false},
        {{KvCostType::free, 5}, 0, "x", "FREE", false},
        {{KvCostType::notAvailable, 300}, 0, "", "-", false},
        {{KvCostType::coin, 9999}, 9999, "", "9999", true},
        {{KvCostType::coin, 10000}, 9999, "", "10K", true},
        {{KvCostType::coin, 1500}, 1000, "x", "1.5K", true},  // the shortened form takes no prefix
        {{KvCostType::coin, 1000000}, 0, "", "1000000", true},
        {{KvCostType::coin, 300}, -1, "x", "x300", true},
    };
    // One control serves all rows, so each SetCost must also undo what the row before left in the
    // label and the icon.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + " from " + std::to_string(c.cost.amount));
        control->shortingLimit = c.limit;
        control->prefixString = c.prefix;
        control->SetCost(c.cost);
        EXPECT_EQ(control->Cost(), c.cost);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(IconShown(), c.icon);
    }
}

TEST_F(CostControlTest, TheIconIsTheSpriteNamedAfterTheCurrencyAtItsNaturalSize) {
    control->SetCost({KvCostType::coin, 10});
    EXPECT_EQ(Icon()->sprite, "ui/icon/coin");
    EXPECT_EQ(Icon()->rectTransform()->SizeDelta(), Vec2(40, 30));

    // The bucks sprite is 24 by 24, so a size still at 40 by 30 shows that the natural size was
    // not applied.
    Icon()->preserveAspect = true;
    control->SetCost({KvCostType::bucks, 10});
    EXPECT_EQ(Icon()->sprite, "ui/icon/bucks");
    EXPECT_EQ(Icon()->rectTransform()->SizeDelta(), Vec2(40, 30)) << "a kept aspect keeps the size";

    // The joker sprite was never stocked. The image stays active, but its sprite name is emptied
    // instead of keeping the previous currency's picture.
    control->SetCost({KvCostType::joker, 1});
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(Icon()->sprite, "") << "no stocked picture for that currency";
}

TEST_F(CostControlTest, DoubleCostsUseTheSizedForm) {
    struct Case {
        KvCostType type;
        std::string amount;
        int limit;
        std::string prefix;
        std::string label;
        bool icon;
    };
    // Here a limit of 0 does not mean full digits: 1234567 becomes 1.23B, while 999 is too small
    // for a unit. Above a positive limit the K form is used, so 25000 at limit 9999 gives 25K
    // without its prefix. The unshortened 12.5 keeps the prefix, and text that is no number shows
    // as 0.
    const Case cases[] = {
        {KvCostType::free, "5", 0, "", "", false},
        {KvCostType::notAvailable, "5", 0, "", "-", false},
        {KvCostType::coin, "1234567", 0, "", "1.23B", true},  // the sized units: A for thousands, B for
                                                              // millions
        {KvCostType::coin, "999", 0, "", "999", true},
        {KvCostType::coin, "25000", 9999, "+", "25K", true},
        {KvCostType::coin, "12.5", 0, "+", "+12.5", true},
        {KvCostType::coin, "abc", 0, "", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        control->shortingLimit = c.limit;
        control->prefixString = c.prefix;
        KvDoubleCost cost;
        cost.type = c.type;
        cost.amountS = c.amount;
        control->SetCostDouble(cost);
        // The amount text is kept exactly as given, even for "abc", whose label reads 0.
        EXPECT_EQ(control->CostDouble().amountS, c.amount);
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(IconShown(), c.icon);
    }
}

TEST_F(CostControlTest, WorksWithoutIconOrSpriteProvider) {
    // Destroyed at once instead of at the end of a frame, so SetCost already runs without them.
    engine->DestroyImmediate(Icon()->gameObject());
    engine->DestroyImmediate(SpriteProvider::Instance()->gameObject());
    control->SetCost({KvCostType::coin, 42});
    EXPECT_EQ(Label(), "42");
}

}  // namespace
