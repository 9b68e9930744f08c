/*
 * Starts each test with a loaded catalog, builds a filled profile and compares two profiles part
 * by part. The catalog has to be there first, since FullProfile walks the item list and looks up
 * items by id. The comparison treats its first argument as the reference: that profile must be
 * complete, while the parts held directly by the second are asserted before they are read. An
 * ASSERT that fails in a helper leaves just that helper, so the calling test carries on and may
 * report more.
 */
#pragma once
// A catalog loaded from the shipped content, and a profile that uses every stored field: every item
// owned, every ball upgraded differently, flags, records, missions and offers in use. Shared by the
// tests that take a profile through the object graph, the JSON form and real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/catalog/CatalogFixture.h"
#include "game/persistence/ProfileTypes.h"

namespace kvtest {

class ProfileTest : public testsupport::CatalogTest {
  protected:
    // A derived fixture with its own SetUp has to call this one before it builds any profile.
    void SetUp() override {
        CatalogTest::SetUp();
        PassStartFlag();
        LoadShippedCatalog();
    }

    // Every item owned, every ball upgraded differently, flags, records, missions and offers in use,
    // and no field left at the value a default profile would have.
    static UserData FullProfile() {
        UserData p;
        // The first of two calls. It creates the optional parts, such as playerStat and the two
        // game records, which the lines below dereference without a check.
        p.DataInit();
        p.version = 3;
        p.SetBucks(1234);
        p.SetCoin(987654);
        p.SetDeckNor(3);
        p.SetDeckPrm(2);
        p.SetJoker(5);
        p.SetVsFree(4);
        p.SetLevel(9);
        p.SetExp(4321);
        p.playerStat->power = 5;
        p.playerStat->spin = 4;
        p.playerStat->accuracy = 3;
        p.playerStat->goalKeeping = 2;
        p.deckNormalRandomSeed = 111111;
        p.deckPremiumRandomSeed = 222222;
        p.randomBallCardRandomSeed = 333333;
        // The quarter here and the half in totalPlayTime are exact in binary, so ExpectSameProfile
        // can compare with plain equality. This value needs more digits than a float holds, so
        // storing it as one would change it.
        p.SetLastRewardAdBucksTime(638512345678.25);
        p.totalPlayTime = 98765.5f;
        p.freekickRecord->recentPlayedLeagueNum = 6;
        // This total and the next are above 2,147,483,647, so a 32-bit step on the way to the file
        // or back would alter them.
        p.freekickRecord->totalEarnCoinsFromLeague = 5'000'000'000LL;
        p.freekickRecord->totalSingleScore = 123456789012LL;
        p.freekickRecord->bestSingleScore = 777;
        p.dribbleRecord->recentPlayedLeagueNum = 2;
        p.dribbleRecord->totalEarnCoinsFromLeague = 4400;
        p.dribbleRecord->totalSingleScore = 9090;
        // A negative score covers the sign. The JSON reader accepts it here, although it refuses a
        // coin amount of -1.
        p.dribbleRecord->bestSingleScore = -1;

        // DataInit has already put the default items in the list, and the search keeps them from
        // being added twice. A duplicate would break the round-trip test, which expects as many
        // owned items as the catalog has.
        for (const ItemStatic* item : ItemStatic::list) {
            if (std::find(p.purchasedItemList->begin(), p.purchasedItemList->end(), item->Id()) ==
                p.purchasedItemList->end())
                p.purchasedItemList->push_back(item->Id());
        }
        p.DataInit();  // upgrade records for every owned ball
        int n = 0;
        // The cycles have lengths 6, 4, 5, 5, 3 and 2, so a combination repeats only after 60
        // balls and the 30 in the catalog all get different ones. For n = 7 the values are level
        // 1, experience 3, power 3, spin 3, accuracy 1 and goalkeeping 1. Records swapped between
        // two balls are therefore noticed.
        for (auto& [id, up] : *p.upgradeDict) {
            up.SetLevel(n % 6);
            up.SetExp(n % 4);
            up.SetPower(1 + n % 5);
            up.SetSpin(5 - n % 5);
            up.SetAccuracy(n % 3);
            up.SetGoalKeeping(n % 2);
            ++n;
        }
        // The result of Find is dereferenced unchecked, so these three ids must stay in the
        // shipped catalog. The round-trip test also expects ball29 by name.
        p.EquipItem(*ItemStatic::Find("char07"));
        p.EquipItem(*ItemStatic::Find("ball29"));
        p.EquipItem(*ItemStatic::Find("ha18"));
        p.SetFlag("tutorialDone", 1);
        p.SetFlag("attendanceDay", 6);
        // A flag stored as 0 is still an entry: the comparison counts the flags, so dropping zeros
        // on the way would fail.
        p.SetFlag("reviewAsked", 0);

        MissionDailyData& m = *p.missionDailyData;
        m.IncreaseMissionStep("freekickSingleScore", 150);
        // Three steps complete this mission, which the round-trip test relies on when it asks for
        // IsComplete after loading.
        m.SetMissionStep("freekickVsWins", 3);
        m.SetMissionPaid("freekickVsWins", true);
        // Chained missions are picked by position, not by id, so the list needs at least two
        // entries; the random cards further down need three. One mission ends up paid and the next
        // one under way.
        m.SetMissionStep((*m.chainedMissionState)[0].Id(), 99);
        m.SetMissionPaid((*m.chainedMissionState)[0].Id(), true);
        m.SetMissionStep((*m.chainedMissionState)[1].Id(), 7);
        m.SetChainedMissionStep(1);
        (*p.dailyRandomCardData->randomCard)[0].SetRemainCount(0);
        (*p.dailyRandomCardData->randomCard)[2].SetRemainCount(2);
        return p;
    }

    // Order counts, since entries are compared by index. The size is asserted first so that the
    // loop cannot run past the end of the shorter list.
    static void ExpectSameStates(const std::vector<MissionDailyData::MissionState>& a,
                                 const std::vector<MissionDailyData::MissionState>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Id(), b[i].Id()) << i;
            EXPECT_EQ(a[i].CurrentStep(), b[i].CurrentStep()) << a[i].Id();
            EXPECT_EQ(a[i].IsPaid(), b[i].IsPaid()) << a[i].Id();
        }
    }

    static void ExpectSameRecord(const GameRecordData& a, const GameRecordData& b) {
        EXPECT_EQ(a.recentPlayedLeagueNum, b.recentPlayedLeagueNum);
        EXPECT_EQ(a.totalEarnCoinsFromLeague, b.totalEarnCoinsFromLeague);
        EXPECT_EQ(a.totalSingleScore, b.totalSingleScore);
        EXPECT_EQ(a.bestSingleScore, b.bestSingleScore);
    }

    static void ExpectSameProfile(const UserData& a, const UserData& b) {
        EXPECT_EQ(a.version, b.version);
        // The currencies are listed by hand, so a new one has to be added here to be compared. The
        // type's name is attached because the amounts alone would not tell which currency failed.
        for (KvCostType t : {KvCostType::bucks, KvCostType::coin, KvCostType::deckNor, KvCostType::deckPrm,
                             KvCostType::joker, KvCostType::vsFree})
            EXPECT_EQ(a.GetCurrency(t), b.GetCurrency(t)) << KvCostTypeName(t);
        EXPECT_EQ(a.Level(), b.Level());
        EXPECT_EQ(a.Exp(), b.Exp());
        ASSERT_TRUE(b.playerStat);
        EXPECT_EQ(a.playerStat->power, b.playerStat->power);
        EXPECT_EQ(a.playerStat->spin, b.playerStat->spin);
        EXPECT_EQ(a.playerStat->accuracy, b.playerStat->accuracy);
        EXPECT_EQ(a.playerStat->goalKeeping, b.playerStat->goalKeeping);
        ASSERT_TRUE(b.missionDailyData);
        ExpectSameStates(*a.missionDailyData->singleMissionState, *b.missionDailyData->singleMissionState);
        ExpectSameStates(*a.missionDailyData->chainedMissionState, *b.missionDailyData->chainedMissionState);
        EXPECT_EQ(a.missionDailyData->chainedMissionStep, b.missionDailyData->chainedMissionStep);
        EXPECT_EQ(a.deckNormalRandomSeed, b.deckNormalRandomSeed);
        EXPECT_EQ(a.deckPremiumRandomSeed, b.deckPremiumRandomSeed);
        EXPECT_EQ(a.randomBallCardRandomSeed, b.randomBallCardRandomSeed);
        EXPECT_EQ(a.LastRewardAdBucksTime(), b.LastRewardAdBucksTime());
        ASSERT_TRUE(b.dailyRandomCardData && b.dailyRandomCardData->randomCard);
        const auto& ca = *a.dailyRandomCardData->randomCard;
        const auto& cb = *b.dailyRandomCardData->randomCard;
        ASSERT_EQ(ca.size(), cb.size());
        for (size_t i = 0; i < ca.size(); ++i) {
            EXPECT_EQ(ca[i].CardId(), cb[i].CardId());
            EXPECT_EQ(ca[i].RemainCount(), cb[i].RemainCount());
        }
        ASSERT_TRUE(b.freekickRecord && b.dribbleRecord);
        ExpectSameRecord(*a.freekickRecord, *b.freekickRecord);
        ExpectSameRecord(*a.dribbleRecord, *b.dribbleRecord);
        EXPECT_EQ(a.totalPlayTime, b.totalPlayTime);
        EXPECT_EQ(a.equippedItemList, b.equippedItemList);
        EXPECT_EQ(a.purchasedItemList, b.purchasedItemList);
        ASSERT_TRUE(b.upgradeDict);
        ASSERT_EQ(a.upgradeDict->size(), b.upgradeDict->size());
        // Equal sizes, together with each key of the first being found in the second, mean that
        // both hold the same keys. The presence check comes before the lookup, so a missing ball
        // is reported by its id.
        for (const auto& [id, up] : *a.upgradeDict) {
            ASSERT_TRUE(b.upgradeDict->contains(id)) << id;
            const ItemUpgradeInfo& other = b.upgradeDict->at(id);
            // Gathers the six values in one list, so a mismatch prints both sets in full beside
            // the ball's id.
            EXPECT_EQ(std::vector<int>(
                          {up.Level(), up.Exp(), up.Power(), up.Spin(), up.Accuracy(), up.GoalKeeping()}),
                      std::vector<int>({other.Level(), other.Exp(), other.Power(), other.Spin(),
                                        other.Accuracy(), other.GoalKeeping()}))
                << id;
        }
        ASSERT_TRUE(b.flag);
        ASSERT_EQ(a.flag->size(), b.flag->size());
        for (const auto& [key, value] : *a.flag) {
            ASSERT_TRUE(b.flag->contains(key));
            EXPECT_EQ(value, b.flag->at(key));
        }
    }
};

}  // namespace kvtest
