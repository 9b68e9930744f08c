/*
 * Checks cost values apart from any UI: sale prices, display texts, amounts carried as text, and
 * the JSON form. The codec tests read and write costs through FieldCodec, and feed it faulty input
 * to see that the error names both the fault and the content file.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/KvCost.h"
#include "game/core/KvCostCodec.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/FieldCodec.h"

using json = nlohmann::json;

namespace {

TEST(KvCostTest, SalePricesRoundUpInSinglePrecision) {
    struct Case {
        int amount;
        float off;
        int expected;
    };
    // The product has to stay in float. 0.8f lies slightly above 0.8, so widening it to double for
    // 1000 * 0.8f would give about 800.00001 and round up to 801; in float the product is exactly
    // 800.
    const Case cases[] = {
        {10, 0.3f, 7},   // 0.7f * 10 is 7 exactly in floats, not 7.000001
        {10, 0.25f, 8},  // 7.5 goes up
        {10, 0.f, 10},     {10, 1.f, 0}, {0, 0.5f, 0},     {99, 0.1f, 90},  // 89.1 goes up
        {1000, 0.2f, 800}, {3, 0.5f, 2}, {-10, 0.25f, -7},  // a refund rounds towards zero, the way up is
    };
    for (const auto& c : cases) {
        const KvCost sale = KvCost(KvCostType::bucks, c.amount).GetSaleCost(c.off);
        EXPECT_EQ(sale, KvCost(KvCostType::bucks, c.expected)) << c.amount << " at " << c.off << " off";
    }
    // A discount of -1 doubles the price, which no longer fits an int, so the result is held at
    // the largest int.
    EXPECT_EQ(KvCost(KvCostType::coin, INT32_MAX).GetSaleCost(-1.f).amount, INT32_MAX) << "saturates";
}

TEST(KvCostTest, TextsAndDefaults) {
    EXPECT_EQ(KvCost(), KvCost(KvCostType::free, 0));
    EXPECT_EQ(KvCost(KvCostType::free, 5).ToString(), "Free");
    EXPECT_EQ(KvCost(KvCostType::notAvailable, 0).ToString("x", "y"), "Not available");
    // A payable currency yields an empty text here, even when the two string arguments are given.
    EXPECT_EQ(KvCost(KvCostType::coin, 300).ToString("(c)", ""), "");
    EXPECT_EQ(KvCost(KvCostType::free, 0).ToString(10, "", ""), "Free");
    EXPECT_EQ(KvCostTypeName(KvCostType::deckPrm), "deckPrm");
    // 7 is not a named cost type; the lookup answers with an empty name instead of failing.
    EXPECT_EQ(KvCostTypeName(static_cast<KvCostType>(7)), "");
    EXPECT_TRUE(IsCurrency(KvCostType::vsFree));
    EXPECT_FALSE(IsCurrency(KvCostType::free));
    EXPECT_FALSE(IsCurrency(static_cast<KvCostType>(-1)));
}

TEST(KvDoubleCostTest, AmountTravelsAsText) {
    struct Case {
        const char* text;
        double amount;
    };
    // The whole text must be a number, apart from blanks around it. "12abc" therefore counts as 0,
    // not 12, and the comma in "1,000" makes that 0 as well. A leading plus and an exponent are
    // accepted.
    const Case cases[] = {{"abc", 0}, {"", 0},      {"12.5", 12.5}, {" 7 ", 7},     {"1e21", 1e21},
                          {"-3", -3}, {"12abc", 0}, {"1,000", 0},   {"+4.25", 4.25}};
    for (const auto& c : cases) {
        KvDoubleCost cost;
        cost.amountS = c.text;
        EXPECT_EQ(cost.Amount(), c.amount) << '"' << c.text << '"';
    }
    // The comparison is exact, so the text must carry enough digits to give back the very same
    // double.
    for (double v : {0.1, 123456789012345.0, 1.5e300, -0.25}) {
        KvDoubleCost cost(KvCostType::coin, v);
        EXPECT_EQ(cost.Amount(), v) << cost.amountS;
    }
    KvDoubleCost whole(KvCostType::coin, 1500);
    EXPECT_EQ(whole.amountS, "1500");
}

TEST(KvCostCodecTest, ContentFormAndItsFaults) {
    engine::LoadContext ctx;
    // The file name is set because the error messages below must contain it.
    ctx.where.file = "templates/shop.json";
    KvCost cost;
    // The type may be given by name or by number: 201 reads as notAvailable. Writing uses the
    // name.
    engine::FieldCodec<KvCost>::Read(cost, json::parse(R"({"type": "deckNor", "amount": 2})"), ctx);
    EXPECT_EQ(cost, KvCost(KvCostType::deckNor, 2));
    engine::FieldCodec<KvCost>::Read(cost, json::parse(R"({"type": 201, "amount": 0})"), ctx);
    EXPECT_EQ(cost.type, KvCostType::notAvailable);
    engine::SaveContext save;
    EXPECT_EQ(engine::FieldCodec<KvCost>::Write(KvCost(KvCostType::coin, 30), save),
              json::parse(R"({"type": "coin", "amount": 30})"));

    struct Case {
        const char* text;
        const char* fault;
    };
    // Each row breaks one rule: an unknown name, an unknown number, a missing amount, a fractional
    // amount, an extra key, and a value that is no object.
    const Case faults[] = {
        {R"({"type": "gold", "amount": 1})", "gold"},
        {R"({"type": 20, "amount": 1})", "unknown cost type 20"},
        {R"({"type": "coin"})", "expected a cost"},
        {R"({"type": "coin", "amount": 1.5})", "whole number"},
        {R"({"type": "coin", "amount": 1, "price": 2})", "unknown key 'price'"},
        {R"(300)", "expected a cost"},
    };
    for (const auto& f : faults) {
        try {
            engine::FieldCodec<KvCost>::Read(cost, json::parse(f.text), ctx);
            // Reached only when Read did not throw.
            ADD_FAILURE() << "accepted " << f.text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(f.fault), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("templates/shop.json"), std::string::npos) << e.what();
        }
    }

    KvDoubleCost big;
    engine::FieldCodec<KvDoubleCost>::Read(
        big, json::parse(R"({"type": "coin", "amountS": "2.5e12", "powBase": 1.1})"), ctx);
    EXPECT_EQ(big.Amount(), 2.5e12);
    EXPECT_EQ(big.powBase, 1.1);
}

}  // namespace
