/*
 * Checks the profile's balances, level, experience, flags and records through its setters. A
 * setter brings the value into range, stores it and then reports it through an event, so the tests
 * compare both the stored value and the events fired. The profile needs no engine or catalog for
 * this. Level and experience events go into one shared list, which makes their order part of what
 * is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ScrambleText.h"
#include "game/persistence/UserData.h"

namespace {

class UserDataTest : public ::testing::Test {
  protected:
    UserData profile;
    std::vector<std::string> events;
    void SetUp() override {
        profile.OnLevelChange.OnAction(kv::KvHandler<int, int>([this](int level, int gained) {
            events.push_back("level " + std::to_string(level) + " " + std::to_string(gained));
        }));
        profile.OnExpChange.OnAction(
            kv::KvHandler<int>([this](int exp) { events.push_back("exp " + std::to_string(exp)); }));
    }
};

TEST_F(UserDataTest, CurrencyWritesNeverStoreADebt) {
    struct Currency {
        KvCostType type;
        // A reference, so that handlers are attached to the profile's own event and not to a copy.
        KvAction<int>& event;
    };
    const Currency currencies[] = {
        {KvCostType::bucks, profile.OnBucksChange},     {KvCostType::coin, profile.OnCoinChange},
        {KvCostType::deckNor, profile.OnDeckNorChange}, {KvCostType::deckPrm, profile.OnDeckPrmChange},
        {KvCostType::joker, profile.OnJokerChange},     {KvCostType::vsFree, profile.OnVsFreeChange}};
    for (const auto& c : currencies) {
        std::vector<int> fired;
        c.event.OnAction(kv::KvHandler<int>([f = &fired](int v) { f->push_back(v); }));
        profile.SetCurrency(c.type, 12);
        profile.SetCurrency(c.type, -5);
        profile.SetCurrency(c.type, 0);
        // The -5 is stored and reported as 0, and writing 0 over 0 still fires: an event follows
        // every write, not only a change.
        EXPECT_EQ(fired, (std::vector<int>{12, 0, 0})) << KvCostTypeName(c.type);
        EXPECT_EQ(profile.GetCurrency(c.type), 0);
        // The handler holds a pointer to this round's list, which ends with the round, so it is
        // dropped before the event could fire again.
        c.event = KvAction<int>();
    }
    profile.SetBucks(7);
    EXPECT_EQ(profile.Bucks(), 7);
    EXPECT_EQ(profile.Coin(), 0) << "each currency has its own balance";
}

TEST_F(UserDataTest, PayingCheckingAndCrediting) {
    struct Case {
        int coins;
        KvCost cost;
        bool canPay;
        int coinsAfterPaying;
    };
    // A price equal to the balance can be paid, and one coin short leaves all 29 in place. A free
    // cost ignores its amount, while notAvailable and the unlisted type 6 are refused even at a
    // price of 0.
    const Case cases[] = {
        {30, {KvCostType::coin, 30}, true, 0},
        {29, {KvCostType::coin, 30}, false, 29},
        {30, {KvCostType::coin, 0}, true, 30},
        {30, {KvCostType::free, 500}, true, 30},
        {30, {KvCostType::notAvailable, 0}, false, 30},
        {30, {KvCostType::bucks, 1}, false, 30},  // another currency's balance is 0
        {30, {static_cast<KvCostType>(6), 0}, false, 30},
        {30, {KvCostType::coin, -5}, true, 35},  // a negative price credits, as the sum says
    };
    for (const auto& c : cases) {
        UserData p;
        p.SetCoin(c.coins);
        // The question comes before the payment because paying changes the answer: 30 coins cover
        // a price of 30 once, and then 0 are left.
        EXPECT_EQ(p.IsExistCost(c.cost), c.canPay) << static_cast<int>(c.cost.type) << " " << c.cost.amount;
        EXPECT_EQ(p.ConsumeCost(c.cost), c.canPay) << static_cast<int>(c.cost.type) << " " << c.cost.amount;
        EXPECT_EQ(p.Coin(), c.coinsAfterPaying) << static_cast<int>(c.cost.type) << " " << c.cost.amount;
    }

    std::vector<int> fired;
    profile.OnJokerChange.OnAction(kv::KvHandler<int>([f = &fired](int v) { f->push_back(v); }));
    profile.AddCost(KvCost(KvCostType::joker, 2));
    profile.AddCost(KvCostType::joker, 3);
    profile.AddCost(KvCostType::joker, -9);  // lowers, never below 0
    profile.AddCost(nullptr);
    profile.AddCost(KvCost(KvCostType::free, 100));
    profile.AddCost(KvCost(KvCostType::notAvailable, 100));
    // 0 + 2 = 2, then 2 + 3 = 5, then 5 - 9 = -4, which is stored as 0. The null, free and
    // notAvailable costs add no event.
    EXPECT_EQ(fired, (std::vector<int>{2, 5, 0}));

    profile.SetCoin(INT32_MAX - 1);
    profile.AddCost(KvCostType::coin, 10);
    EXPECT_EQ(profile.Coin(), INT32_MAX) << "a huge reward stops at the top instead of wrapping to 0";
}

TEST_F(UserDataTest, LevelWritesClampAndReportTheAskedDifference) {
    profile.SetLevel(3);
    profile.SetLevel(20);
    profile.SetLevel(-2);
    // The second number is the value asked for minus the old level, not the change stored: 20 - 3
    // = 17 although the level stops at 15, and then -2 - 15 = -17 although it stops at 0.
    EXPECT_EQ(events, (std::vector<std::string>{"level 3 3", "level 15 17", "level 0 -17"}));
    EXPECT_EQ(profile.Level(), 0);
}

TEST_F(UserDataTest, ExperienceWritesClimbLevels) {
    struct Case {
        int level, exp, write;
        int levelAfter, expAfter;
        std::vector<std::string> events;
    };
    // Experience is spent level by level: 200 for the first, 317 for the second, 501 for the
    // third. Writing 400 at level 0 pays 200 and keeps 200, which is less than 317. A climb of
    // several levels gives one level event with the whole gain, followed by one experience event.
    // At level 15 there is nothing left to buy, so the remainder becomes 0.
    const Case cases[] = {
        {0, 150, 400, 1, 200, {"level 1 1", "exp 200"}},
        {0, 0, 199, 0, 199, {"exp 199"}},
        {0, 0, 200, 1, 0, {"level 1 1", "exp 0"}},
        {0, 0, 1020, 3, 2, {"level 3 3", "exp 2"}},  // 1020 - 200 - 317 - 501
        {0, 0, -40, 0, 0, {"exp 0"}},
        {14, 0, 124481, 14, 124481, {"exp 124481"}},
        {14, 0, 124482, 15, 0, {"level 15 1", "exp 0"}},
        {13, 0, 78619 + 124482 + 5000, 15, 0, {"level 15 2", "exp 0"}},  // the rest past the top is lost
        {15, 0, 5000, 15, 0, {"exp 0"}},
        {0, 0, 337530, 15, 0, {"level 15 15", "exp 0"}},
        {0, 0, INT32_MAX, 15, 0, {"level 15 15", "exp 0"}},
    };
    for (const auto& c : cases) {
        profile.SetLevel(c.level);
        // SetLevel has just fired an event of its own, which must not count among those of SetExp.
        events.clear();
        profile.SetExp(c.write);
        EXPECT_EQ(profile.Level(), c.levelAfter) << c.level << " + " << c.write;
        EXPECT_EQ(profile.Exp(), c.expAfter) << c.level << " + " << c.write;
        EXPECT_EQ(events, c.events) << c.level << " + " << c.write;
    }
}

TEST_F(UserDataTest, FlagsAreKeptUnderScrambledNames) {
    // A flag never set reads as -1, which keeps it apart from one stored as 0, like "attendance"
    // below.
    EXPECT_EQ(profile.GetFlag("tutorialDone"), -1);
    ASSERT_TRUE(profile.flag) << "reading creates the map";
    profile.SetFlag("tutorialDone", 1);
    profile.SetFlag("tutorialDone", 4);
    profile.SetFlag("attendance", 0);
    EXPECT_EQ(profile.GetFlag("tutorialDone"), 4);
    EXPECT_EQ(profile.GetFlag("attendance"), 0);
    // The second write to "tutorialDone" replaced the first, so two names make two entries.
    EXPECT_EQ(profile.flag->size(), 2u);
    EXPECT_FALSE(profile.flag->contains("tutorialDone")) << "plain names never reach the map";
    EXPECT_TRUE(profile.flag->contains(kv::ScrambleText("tutorialDone")));
}

TEST_F(UserDataTest, RewardTimeAndRecordsByMode) {
    std::vector<double> fired;
    profile.OnLastRewardAdBucksTimeChange.OnAction(
        kv::KvHandler<double>([f = &fired](double t) { f->push_back(t); }));
    profile.SetLastRewardAdBucksTime(1234.5);
    EXPECT_EQ(fired, std::vector<double>{1234.5});
    EXPECT_EQ(profile.LastRewardAdBucksTime(), 1234.5);

    EXPECT_EQ(profile.GetGameRecordData(KvGameMode::Freekick), nullptr) << "missing until completed";
    profile.freekickRecord.emplace();
    profile.dribbleRecord.emplace();
    // The pointer leads to the record inside the profile, not to a copy, so it is valid only as
    // long as that record exists.
    EXPECT_EQ(profile.GetGameRecordData(KvGameMode::Freekick), &*profile.freekickRecord);
    EXPECT_EQ(profile.GetGameRecordData(KvGameMode::Dribble), &*profile.dribbleRecord);
    // A mode without a record of its own gives null even when the other records are present.
    EXPECT_EQ(profile.GetGameRecordData(static_cast<KvGameMode>(2)), nullptr);
}

}  // namespace
