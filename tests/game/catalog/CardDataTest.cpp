/*
 * Tests the card decks that CardData draws from the item lists with a seeded random stream. The
 * fixture stocks every list the tests rely on, so a deck has no empty slot unless a test clears a
 * list. The tests check that a seed fixes its deck, that slots hold the right kinds of card in the
 * right shares, and that an empty list leaves a gap without disturbing the other slots. The last
 * test checks the random stream by itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "game/catalog/CardData.h"
#include "game/catalog/SeededRandom.h"

namespace {

class CardDeckTest : public testsupport::CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        PassStartFlag();
        // Three items of each type, such as ha01 to ha03; the prefix lets a test tell the type
        // from the id. Characters are stocked too, so that their absence from the decks means
        // something.
        for (auto [prefix, type] : {std::pair{"ha", ItemType::Hair},
                                    {"uUp", ItemType::UniformUp},
                                    {"uDn", ItemType::UniformDown},
                                    {"sc", ItemType::Socks},
                                    {"sh", ItemType::Shoes},
                                    {"ball", ItemType::Ball},
                                    {"char", ItemType::Character}})
            for (int i = 1; i <= 3; ++i) AddItem(std::string(prefix) + "0" + std::to_string(i), type);
        // Has to follow the AddItem calls, so that the per-type lists contain these items.
        ItemStatic::MakeList();
    }
};

using Deck = std::vector<std::optional<CardData>>;

TEST_F(CardDeckTest, TheSameSeedOpensTheSameDeck) {
    for (int deckType : {0, 1}) {
        for (int32_t seed : {0, 1, 424242, 999999, -7}) {
            const Deck first = CardData::GetCardDeckList(deckType, seed);
            // Uses the other deck type and another seed, so that random state left over from it
            // would show in the comparison below.
            CardData::GetCardDeckList(1 - deckType, seed + 1);  // another deck in between changes nothing
            EXPECT_EQ(CardData::GetCardDeckList(deckType, seed), first)
                << "deck " << deckType << " seed " << seed;
        }
    }
    // Different seeds are different decks (not a fixed deck whatever the seed).
    std::set<std::string> decks;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        std::string text;
        // The cards are used without a check, which holds because no list is empty here.
        for (const auto& card : CardData::GetCardDeckList(1, seed))
            text += std::to_string(static_cast<int>(card->Type())) + card->ItemId() +
                    std::to_string(card->ItemValue());
        decks.insert(text);
    }
    // Not all 20 have to differ, which leaves room for a few chance repeats.
    EXPECT_GT(decks.size(), 15u);
}

TEST_F(CardDeckTest, DeckShapesAndCardValuesOverManySeeds) {
    std::map<CardType, int> commonCounts, lastCounts;
    int commonTotal = 0, lastTotal = 0;
    for (int32_t seed = 0; seed < 20000; ++seed) {
        const int deckType = seed % 2;
        const Deck deck = CardData::GetCardDeckList(deckType, seed);
        ASSERT_EQ(deck.size(), deckType == 0 ? 3u : 6u);
        // Deck type 0 is three common cards. Type 1 has four common ones followed by two that are
        // each a joker or a double ball.
        const size_t common = deckType == 0 ? 3 : 4;
        for (size_t i = 0; i < deck.size(); ++i) {
            ASSERT_TRUE(deck[i]) << "seed " << seed << " slot " << i;
            const CardData& card = *deck[i];
            if (i < common) {
                ASSERT_TRUE(card.Type() == CardType::Item || card.Type() == CardType::Coin ||
                            card.Type() == CardType::VsFree)
                    << "seed " << seed << " slot " << i;
                ++commonCounts[card.Type()];
                ++commonTotal;
            } else {
                ASSERT_TRUE(card.Type() == CardType::Joker || card.Type() == CardType::DoubleBall)
                    << "seed " << seed << " slot " << i;
                ++lastCounts[card.Type()];
                ++lastTotal;
            }
            switch (card.Type()) {
                case CardType::Coin:
                    ASSERT_TRUE(card.ItemValue() == 200 || card.ItemValue() == 300);
                    break;
                case CardType::Item: {
                    const ItemStatic* item = ItemStatic::Find(card.ItemId());
                    ASSERT_NE(item, nullptr) << card.ItemId();
                    ASSERT_NE(item->itemType, ItemType::Character) << "characters are never drawn";
                    break;
                }
                case CardType::DoubleBall:
                    ASSERT_NE(ItemStatic::Find(card.ItemId()), nullptr);
                    ASSERT_EQ(ItemStatic::Find(card.ItemId())->itemType, ItemType::Ball);
                    break;
                case CardType::VsFree:
                case CardType::Joker:
                    ASSERT_TRUE(card.ItemId().empty());
                    break;
            }
        }
    }
    // 10 % tickets, 20 % coins, 70 % items: off by one at a threshold would move a share by a point.
    EXPECT_NEAR(commonCounts[CardType::VsFree] / double(commonTotal), 0.10, 0.005);
    EXPECT_NEAR(commonCounts[CardType::Coin] / double(commonTotal), 0.20, 0.005);
    EXPECT_NEAR(commonCounts[CardType::Item] / double(commonTotal), 0.70, 0.005);
    EXPECT_NEAR(lastCounts[CardType::Joker] / double(lastTotal), 0.50, 0.01);
}

TEST_F(CardDeckTest, SingleCardsByType) {
    CardData::GetCardDeckList(0, 5);
    EXPECT_EQ(CardData::CreatCardData(CardType::Joker), CardData(CardType::Joker));
    EXPECT_EQ(CardData::CreatCardData(CardType::VsFree), CardData(CardType::VsFree));
    // 5 and -1 stand for no card type and must give an empty result, not some default card.
    EXPECT_EQ(CardData::CreatCardData(static_cast<CardType>(5)), std::nullopt);
    EXPECT_EQ(CardData::CreatCardData(static_cast<CardType>(-1)), std::nullopt);
}

TEST_F(CardDeckTest, AnEmptyListLeavesItsSlotEmptyWithoutShiftingTheRest) {
    const Deck full = CardData::GetCardDeckList(1, 31);
    ItemStatic::listHair.clear();
    // Same seed as the full deck: the other slots match only if an empty list does not shift the
    // random draws that come after it.
    const Deck gapped = CardData::GetCardDeckList(1, 31);
    ASSERT_EQ(gapped.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i) {
        const bool wasHair =
            full[i] && full[i]->Type() == CardType::Item && full[i]->ItemId().starts_with("ha");
        if (wasHair)
            EXPECT_FALSE(gapped[i]) << i;
        else
            EXPECT_EQ(gapped[i], full[i]) << i;
    }
}

TEST(SeededRandomTest, StaysInRangeAndIsFixedByItsSeed) {
    SeededRandom a(12345), b(12345), c(12346);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Next(2, 4);
        ASSERT_EQ(x, b.Next(2, 4));
        // Once a difference is found, || stops c from drawing; until then the three streams
        // advance in step.
        differs = differs || x != c.Next(2, 4);
        // The upper bound is excluded, so Next(2, 4) gives 2 or 3.
        ASSERT_TRUE(x == 2 || x == 3);
        seen.insert(x);
    }
    EXPECT_TRUE(differs) << "neighbouring seeds must not give the same stream";
    EXPECT_EQ(seen.size(), 2u);
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_EQ(a.Next(5, 1), 5);
    // The width of this range, 2^32 - 1, does not fit in an int, so the range arithmetic must not
    // overflow.
    const int wide = a.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

}  // namespace
