// What the keeper reads of the kicker and of himself: the profile's power and the equipped ball's
// power (upgraded when the ball has a record), the profile's goal-keeping, and who faces whom.
#include <gtest/gtest.h>

#include "game/freekick/KeeperMatchup.h"
#include "game/match/DataClassFixture.h"

namespace {

// Only the stats test needs a profile and the catalog; the matchup test below works on plain
// numbers and uses no fixture.
class KeeperMatchupProfileTest : public testsupport::DataClassTest {};

TEST_F(KeeperMatchupProfileTest, UserStatsComeFromTheProfileAndTheEquippedBall) {
    // This has to come before StartedOwner(), since it checks that reading the stats without an
    // owner gives zero power.
    EXPECT_EQ(KeeperMatchups::UserStats().power, 0) << "no profile owner yet";
    DataClass* owner = StartedOwner();
    UserData& profile = *owner->userData;
    profile.playerStat->power = 3;
    profile.playerStat->goalKeeping = 4;
    const auto ball = profile.GetEquippedItemOf(ItemType::Ball);
    ASSERT_TRUE(ball);
    (*profile.upgradeDict)[*ball].SetPower(2);
    KickerStats stats = KeeperMatchups::UserStats();
    EXPECT_EQ(stats.power, 3);
    EXPECT_EQ(stats.ballPower, 2) << "the upgraded power of the equipped ball";
    EXPECT_EQ(stats.goalKeeping, 4);

    // Erasing the record leaves the ball equipped, so its power must now come from the catalog
    // entry.
    profile.upgradeDict->erase(*ball);
    stats = KeeperMatchups::UserStats();
    EXPECT_EQ(stats.ballPower, ItemStatic::Find(*ball)->power) << "the catalog's power without a record";
}

// Kick strength is the kicker's power plus his ball's power: 3 + 2 = 5 for the user and 5 + 1 = 6
// for the opponent. In versus the keeper's level is the goal-keeping of the side that is not
// kicking; in the other styles tested it is the last argument, here 1.
TEST(KeeperMatchup, EachStyleSetsWhoKicksAgainstWhom) {
    const KickerStats user{3, 2, 4}, opponent{5, 1, 6};
    const auto single = KeeperMatchups::For(KvGameStyle::Single, false, user, opponent, 1);
    EXPECT_EQ(single.kickStrength, 5);
    EXPECT_EQ(single.keeperLevel, 1);
    const auto mission = KeeperMatchups::For(KvGameStyle::Mission, true, user, opponent, 1);
    EXPECT_EQ(mission.kickStrength, 5) << "only versus turns the user into the keeper";
    const auto userKeeps = KeeperMatchups::For(KvGameStyle::Vs, true, user, opponent, 1);
    EXPECT_EQ(userKeeps.kickStrength, 6);
    EXPECT_EQ(userKeeps.keeperLevel, 4);
    const auto userKicks = KeeperMatchups::For(KvGameStyle::Vs, false, user, opponent, 1);
    EXPECT_EQ(userKicks.kickStrength, 5);
    EXPECT_EQ(userKicks.keeperLevel, 6);
}

}  // namespace
