/*
 * Covers the daily refresh in two halves: deciding from two dates whether a new day has begun, and
 * resetting a profile's missions and card offers. The date half needs no engine. The reset half
 * works on a profile completed against the shipped catalog, so the catalog has to be loaded before
 * the profile is initialised.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatalogFixture.h"
#include "game/catalog/DailyRefresh.h"
#include "game/persistence/UserData.h"
#include "platform/engine/Random.h"

namespace {

// The whole date decides, not the hours passed or the day number alone. One second across midnight
// is enough, almost sixteen hours within one day are not, and a clock set back never makes a
// refresh due.
TEST(DailyRefreshTest, DueOnEveryLaterCalendarDay) {
    struct Case {
        kv::DateTime last, now;
        bool due;
    };
    const Case cases[] = {
        {{2024, 1, 31, 23, 59, 59}, {2024, 2, 1, 0, 0, 0}, true},  // month end, one second later
        {{2024, 1, 31, 8, 0, 0}, {2024, 1, 31, 23, 59, 59}, false},
        {{2023, 12, 31, 22, 0, 0}, {2024, 1, 1, 6, 0, 0}, true},  // year end
        {{2024, 2, 28, 12, 0, 0}, {2024, 2, 29, 1, 0, 0}, true},  // leap day
        {{2024, 4, 30, 12, 0, 0}, {2024, 5, 1, 11, 0, 0}, true},  // a 30-day month
        {{2024, 3, 1, 0, 0, 0}, {2024, 2, 29, 23, 0, 0}, false},  // the clock went back
        {{2024, 3, 10, 0, 0, 0}, {2024, 3, 1, 12, 0, 0}, false},  // a later day-of-month alone is not enough
        {{2024, 3, 31, 18, 0, 0}, {2024, 4, 1, 0, 0, 1}, true},   // 1 is less than 31, yet later
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyRefresh::IsDue(c.last, c.now), c.due)
            << c.last.ToString() << " -> " << c.now.ToString();
}

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class DailyResetTest : public testsupport::CatalogTest {};

// Puts a value that differs from its fresh state into everything the reset should touch, so each
// check afterwards fails if its part was skipped.
TEST_F(DailyResetTest, AcrossAMonthEndMissionsRestartAndOffersAreRedrawn) {
    PassStartFlag();
    LoadShippedCatalog();
    UserData profile;
    // Needs the loaded catalog: the mission states follow the manager's table and the offers are
    // drawn from the ball list.
    profile.DataInit();

    // The 31st: the player has made progress, claimed a reward and bought offers.
    MissionDailyData& missions = *profile.missionDailyData;
    missions.IncreaseMissionStep("freekickVsWins", 3);
    missions.SetMissionPaid("freekickVsWins", true);
    missions.SetChainedMissionStep(3);
    // Uses up every offer, so a count of 3 after the reset can only come from new cards.
    for (auto& card : *profile.dailyRandomCardData->randomCard) card.SetRemainCount(0);
    std::set<std::string> before;
    for (const auto& card : *profile.dailyRandomCardData->randomCard) before.insert(card.CardId());

    const kv::DateTime last{2024, 8, 31, 21, 30, 0};
    const kv::DateTime next{2024, 9, 1, 7, 0, 0};
    ASSERT_TRUE(DailyRefresh::IsDue(last, next));
    // A fixed seed makes the draw inside the reset the same on every run.
    engine::Random::InitState(4);
    DailyRefresh::ResetDaily(profile);

    EXPECT_EQ(missions.chainedMissionStep, 0);
    EXPECT_EQ(missions.GetMissionState("freekickVsWins")->CurrentStep(), 0);
    EXPECT_FALSE(missions.GetMissionState("freekickVsWins")->IsPaid());
    ASSERT_EQ(profile.dailyRandomCardData->randomCard->size(), 3u);
    std::set<std::string> after;
    for (const auto& card : *profile.dailyRandomCardData->randomCard) {
        EXPECT_EQ(card.RemainCount(), 3);
        after.insert(card.CardId());
    }
    EXPECT_EQ(after.size(), 3u);
    // Sixteen hours after 07:00 is 23:00 on the same 1 September, so the refresh is not due again.
    EXPECT_FALSE(DailyRefresh::IsDue(next, next.AddHours(16))) << "no second refresh on the same day";
}

// The profile is deliberately not initialised, so both records are absent. The reset has to skip
// them without failing and without creating them.
TEST_F(DailyResetTest, AProfileWithoutTheRecordsIsLeftAlone) {
    UserData profile;
    DailyRefresh::ResetDaily(profile);
    EXPECT_FALSE(profile.missionDailyData);
    EXPECT_FALSE(profile.dailyRandomCardData);
}

}  // namespace
