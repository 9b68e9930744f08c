/*
 * Checks how DataInit completes a player's profile: an empty one, one already completed, one
 * loaded with items of its own, and one with a seed of zero. DataInit only fills gaps, so most
 * checks compare what was there before with what is there after. Items are held as id strings and
 * resolved through the catalog, which therefore has to be loaded before a profile is initialised.
 * The last test equips items on a completed profile and on a bare one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/catalog/CatalogFixture.h"
#include "game/persistence/UserData.h"
#include "platform/engine/Random.h"

namespace {

class UserDataInitTest : public testsupport::CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        PassStartFlag();
        LoadShippedCatalog();
    }
    // Counting instead of searching lets a check tell "exactly once" from "present", which is how
    // a default added twice would be noticed.
    static int Count(const std::vector<std::string>& list, const std::string& id) {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
};

TEST_F(UserDataInitTest, AnEmptyProfileGetsEveryDefault) {
    UserData p;
    p.DataInit();

    // The lines below dereference these optionals, so the test must stop here if one is missing.
    ASSERT_TRUE(p.purchasedItemList && p.equippedItemList && p.upgradeDict);
    EXPECT_EQ(*p.purchasedItemList, UserData::DefaultItemIds());
    EXPECT_EQ(*p.equippedItemList,
              (std::vector<std::string>{"char01", "uUp01", "uDn01", "sc01", "sh01", "ball01", "ha01"}));
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Character), "char01");
    EXPECT_EQ(p.GetEquippedItemStaticOf(ItemType::Ball), ItemStatic::Find("ball01"));

    ASSERT_EQ(p.upgradeDict->size(), 1u) << "only the ball has stats";
    const ItemStatic* ball = ItemStatic::Find("ball01");
    const ItemUpgradeInfo& up = p.upgradeDict->at("ball01");
    EXPECT_EQ(up.Level(), 0);
    EXPECT_EQ(up.Exp(), 0);
    // A fresh upgrade record starts from the catalog's own stats for the ball, at level 0.
    EXPECT_EQ(std::vector<int>({up.Power(), up.Spin(), up.Accuracy(), up.GoalKeeping()}),
              std::vector<int>({ball->power, ball->spin, ball->accuracy, ball->goalKeeping}));

    // Zero lies outside the range because DataInit takes a seed of 0 as a sign to draw again.
    for (int32_t seed : {p.deckNormalRandomSeed, p.deckPremiumRandomSeed, p.randomBallCardRandomSeed}) {
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 999999);
    }
    ASSERT_TRUE(p.missionDailyData && p.missionDailyData->singleMissionState);
    EXPECT_EQ(p.missionDailyData->singleMissionState->size(),
              MissionDailyManager::Instance()->singleMission.size());
    EXPECT_TRUE(p.missionDailyData->GetMissionState("freekickSingleScore")->target);
    ASSERT_TRUE(p.dailyRandomCardData && p.dailyRandomCardData->randomCard);
    EXPECT_EQ(p.dailyRandomCardData->randomCard->size(), 3u);
    EXPECT_TRUE(p.playerStat && p.freekickRecord && p.dribbleRecord);
    EXPECT_EQ(p.playerStat->power, 0);
}

TEST_F(UserDataInitTest, RunningItAgainAddsNothingAndKeepsTheSeeds) {
    UserData p;
    p.DataInit();
    const auto owned = *p.purchasedItemList;
    const auto worn = *p.equippedItemList;
    const auto seeds =
        std::vector<int32_t>{p.deckNormalRandomSeed, p.deckPremiumRandomSeed, p.randomBallCardRandomSeed};
    std::vector<std::string> offers;
    for (const auto& c : *p.dailyRandomCardData->randomCard) offers.push_back(c.CardId());

    // Puts the generator in a known state before the second call, so that seeds or offers drawn
    // again would be expected to differ from those noted above.
    engine::Random::InitState(2024);
    p.DataInit();
    EXPECT_EQ(*p.purchasedItemList, owned);
    EXPECT_EQ(*p.equippedItemList, worn);
    EXPECT_EQ(p.upgradeDict->size(), 1u);
    EXPECT_EQ(seeds, (std::vector<int32_t>{p.deckNormalRandomSeed, p.deckPremiumRandomSeed,
                                           p.randomBallCardRandomSeed}));
    std::vector<std::string> offersAgain;
    for (const auto& c : *p.dailyRandomCardData->randomCard) offersAgain.push_back(c.CardId());
    EXPECT_EQ(offersAgain, offers);
}

TEST_F(UserDataInitTest, ALoadedProfileKeepsWhatItWearsAndOwns) {
    UserData p;
    // "ball01" is also a default, so it must not be added a second time; "ghost99" is not in the
    // catalog.
    p.purchasedItemList = std::vector<std::string>{"ball07", "sh12", "ball01", "ghost99"};
    p.equippedItemList = std::vector<std::string>{"ghost99", "sh12", "ball07"};
    p.upgradeDict.emplace();
    ItemUpgradeInfo upgraded(5, 5, 5, 5);
    upgraded.SetLevel(3);
    p.upgradeDict->emplace("ball07", upgraded);
    p.deckNormalRandomSeed = 17;
    p.deckPremiumRandomSeed = 18;
    p.randomBallCardRandomSeed = 19;
    p.DataInit();

    // Stored items keep their place; the defaults follow; a worn item keeps its slot.
    const auto& owned = *p.purchasedItemList;
    EXPECT_EQ(std::vector<std::string>(owned.begin(), owned.begin() + 4),
              (std::vector<std::string>{"ball07", "sh12", "ball01", "ghost99"}));
    for (const auto& id : UserData::DefaultItemIds()) EXPECT_EQ(Count(owned, id), 1) << id;
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Shoes), "sh12");
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Ball), "ball07");
    // The socks slot was empty and gets its default. The shoes slot was taken by "sh12", so the
    // default "sh01" stays out.
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Socks), "sc01");
    EXPECT_EQ(Count(*p.equippedItemList, "sh01"), 0);
    EXPECT_EQ(Count(*p.equippedItemList, "ghost99"), 1) << "an unknown id is kept, and counts for no slot";

    EXPECT_EQ(p.upgradeDict->at("ball07").Level(), 3) << "an existing upgrade record is not replaced";
    // Owning an item with stats is enough for a record: "ball01" gets one although "ball07" is
    // worn. The shoes and the unknown id get none.
    EXPECT_TRUE(p.upgradeDict->contains("ball01"));
    EXPECT_FALSE(p.upgradeDict->contains("sh12"));
    EXPECT_FALSE(p.upgradeDict->contains("ghost99"));
    EXPECT_EQ(p.deckNormalRandomSeed, 17);
    EXPECT_EQ(p.randomBallCardRandomSeed, 19);
}

TEST_F(UserDataInitTest, ASeedOfZeroDrawsAllThreeAgain) {
    UserData p;
    p.deckNormalRandomSeed = 0;  // a deck's replacement seed may come out as 0
    p.deckPremiumRandomSeed = 55;
    p.randomBallCardRandomSeed = 66;
    p.DataInit();
    EXPECT_NE(p.deckNormalRandomSeed, 0);
    // The two seeds are compared as a pair, since a single new draw could by chance repeat its old
    // value. The check passes as soon as one of them has changed.
    EXPECT_NE(std::vector<int32_t>({p.deckPremiumRandomSeed, p.randomBallCardRandomSeed}),
              std::vector<int32_t>({55, 66}));
}

TEST_F(UserDataInitTest, EquippingSwapsWithinASlotOnly) {
    UserData p;
    p.DataInit();
    p.EquipItem(*ItemStatic::Find("ball12"));
    p.EquipItem(*ItemStatic::Find("ha05"));
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Ball), "ball12");
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Hair), "ha05");
    EXPECT_EQ(Count(*p.equippedItemList, "ball01"), 0);
    EXPECT_EQ(Count(*p.equippedItemList, "ha01"), 0);
    EXPECT_EQ(p.GetEquippedItemOf(ItemType::Character), "char01");
    // Seven slots were filled by DataInit, and each swap removed one id for the one it added.
    EXPECT_EQ(p.equippedItemList->size(), 7u);

    UserData bare;  // no list yet: equipping makes one
    EXPECT_EQ(bare.GetEquippedItemOf(ItemType::Ball), std::nullopt);
    // Nothing was bought for this profile, so equipping does not depend on the list of owned
    // items.
    bare.EquipItem(*ItemStatic::Find("ball02"));
    EXPECT_EQ(*bare.equippedItemList, std::vector<std::string>{"ball02"});
}

}  // namespace
