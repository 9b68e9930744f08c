/*
 * Draws the daily ball offers from a small hand-made catalog and checks when they are redrawn and
 * when they are kept. Each test fills the catalog first, because the draw picks from the ball list
 * that MakeList builds, then calls ResetData to force a draw or DataInit to complete a record.
 * Results are compared as sets of card ids, since the order of the offers does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatalogFixture.h"
#include "game/catalog/DailyRandomCardData.h"
#include "platform/engine/Random.h"

namespace {

class DailyCardsTest : public testsupport::CatalogTest {
  protected:
    // The flag has to come before the items and MakeList after them. The shoe is a decoy that
    // exposes a draw from the full item list. The fixed "ball0" prefix keeps ids two digits wide
    // only up to a count of 9.
    void AddBalls(int count) {
        PassStartFlag();
        for (int i = 1; i <= count; ++i) AddItem("ball0" + std::to_string(i), ItemType::Ball);
        AddItem("sh01", ItemType::Shoes);
        ItemStatic::MakeList();
    }
    static std::set<std::string> Ids(const DailyRandomCardData& d) {
        std::set<std::string> ids;
        for (const auto& card : *d.randomCard) ids.insert(card.CardId());
        return ids;
    }
};

TEST_F(DailyCardsTest, ResetOffersThreeDifferentBallsWithThreePurchasesEach) {
    AddBalls(6);
    DailyRandomCardData offers;
    for (int round = 0; round < 20; ++round) {
        offers.ResetData();
        ASSERT_EQ(offers.randomCard->size(), 3u);
        EXPECT_EQ(Ids(offers).size(), 3u) << "an offer repeated a ball";
        for (const auto& card : *offers.randomCard) {
            EXPECT_EQ(card.RemainCount(), 3);
            ASSERT_NE(ItemStatic::Find(card.CardId()), nullptr);
            EXPECT_EQ(ItemStatic::Find(card.CardId())->itemType, ItemType::Ball);
        }
    }
}

TEST_F(DailyCardsTest, DataInitDrawsOnlyWhenTheOffersAreIncomplete) {
    AddBalls(6);
    DailyRandomCardData offers;
    offers.DataInit();
    ASSERT_TRUE(offers.randomCard);
    ASSERT_EQ(offers.randomCard->size(), 3u);

    (*offers.randomCard)[1].SetRemainCount(1);  // a bought offer must survive a restart
    const auto before = Ids(offers);
    // Changes the random sequence, so unchanged ids mean that no draw took place and not that the
    // same draw was repeated.
    engine::Random::InitState(999);  // a draw would now almost surely differ
    offers.DataInit();
    EXPECT_EQ(Ids(offers), before);
    EXPECT_EQ((*offers.randomCard)[1].RemainCount(), 1);

    // Two offers are left, one of them with a single purchase remaining. All three counts being 3
    // afterwards shows that the whole set was replaced, not topped up by one.
    offers.randomCard->pop_back();
    offers.DataInit();
    EXPECT_EQ(offers.randomCard->size(), 3u);
    for (const auto& card : *offers.randomCard) EXPECT_EQ(card.RemainCount(), 3);
}

// With two balls for three places the draw stops at two different cards.
TEST_F(DailyCardsTest, WithFewerThanThreeBallsEveryBallIsOffered) {
    AddBalls(2);
    DailyRandomCardData offers;
    offers.ResetData();
    EXPECT_EQ(Ids(offers), (std::set<std::string>{"ball01", "ball02"}));
}

}  // namespace
