// A full profile through the object-graph writer and reader, field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/persistence/ProfileTypes.h"
#include "platform/serial/Serializer.h"

namespace {

// Adds nothing to the base but a name for its tests. They work in memory, without save files or
// encryption, so a failure here points to the serializer or the profile types.
class ProfileRoundTripTest : public kvtest::ProfileTest {};

// Writes, reads, compares, writes again and then completes the loaded profile. The two profiles
// are compared before and after DataInit.
TEST_F(ProfileRoundTripTest, AFullProfileReadsBackFieldByField) {
    const UserData original = FullProfile();
    // These two checks guard the fixture: if FullProfile left balls or items out, the comparisons
    // below would pass while covering less. The 30 has to follow the number of balls in the
    // catalog.
    ASSERT_EQ(original.upgradeDict->size(), 30u) << "every ball is upgraded";
    ASSERT_EQ(original.purchasedItemList->size(), ItemStatic::list.size()) << "every item is owned";

    const std::vector<uint8_t> bytes = serial::Serialize(original);
    UserData loaded = serial::Deserialize<UserData>(bytes);
    ExpectSameProfile(original, loaded);
    EXPECT_EQ(loaded.GetFlag("attendanceDay"), 6);
    EXPECT_EQ(loaded.GetFlag("reviewAsked"), 0);
    EXPECT_EQ(loaded.GetEquippedItemOf(ItemType::Ball), "ball29");

    // The same profile always gives the same bytes, so a save of an unchanged profile is stable.
    EXPECT_EQ(serial::Serialize(loaded), bytes);

    // Run-time links come back with the profile completion, not from the file.
    EXPECT_FALSE(loaded.missionDailyData->GetMissionState("freekickVsWins")->target);
    // DataInit ties the mission to its target again, and only then can its stored 3 steps be
    // judged complete. The comparison that follows shows that completing an already complete
    // profile changes none of the compared values.
    loaded.DataInit();
    EXPECT_TRUE(loaded.missionDailyData->GetMissionState("freekickVsWins")->IsComplete());
    ExpectSameProfile(original, loaded);
}

// Looks at the graph instead of the bytes, so a failure names the member. The list is spelled out
// by hand on purpose: renaming, moving or adding a stored member changes the layout of the save
// files and should not go unnoticed.
TEST_F(ProfileRoundTripTest, StoredMembersAreTheProfileFieldsInOrder) {
    const serial::Graph graph = serial::ToGraph(FullProfile());
    const serial::ClassNode* root = graph.AsClass(*graph.Root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->shape->name, "UserData");
    // Run-time members such as OnCoinChange are absent from the list, as they are not stored.
    EXPECT_EQ(root->shape->memberNames, (std::vector<std::string>{"version",
                                                                  "bucks",
                                                                  "coin",
                                                                  "deckNor",
                                                                  "deckPrm",
                                                                  "joker",
                                                                  "vsFree",
                                                                  "level",
                                                                  "exp",
                                                                  "playerStat",
                                                                  "missionDailyData",
                                                                  "deckNormalRandomSeed",
                                                                  "deckPremiumRandomSeed",
                                                                  "randomBallCardRandomSeed",
                                                                  "lastRewardAdBucksTime",
                                                                  "dailyRandomCardData",
                                                                  "freekickRecord",
                                                                  "dribbleRecord",
                                                                  "totalPlayTime",
                                                                  "equippedItemList",
                                                                  "purchasedItemList",
                                                                  "upgradeDict",
                                                                  "flag"}));
    // The root holds the missions as a reference to another node, so the member is resolved to
    // that node before its own names can be read.
    const auto* missions = graph.AsClass(*serial::AsRef(*root->Member("missionDailyData")));
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->shape->memberNames,
              (std::vector<std::string>{"singleMissionState", "chainedMissionState", "chainedMissionStep"}));
}

// Covers two things that must not appear out of nowhere: callbacks of the original and parts that
// were not written.
TEST_F(ProfileRoundTripTest, ALoadedProfileHasNoSubscribersAndMissingPartsStayMissing) {
    UserData original = FullProfile();
    int calls = 0;
    // The counter is captured by pointer, so a callback that had travelled with the profile would
    // still raise this same variable.
    original.OnCoinChange.OnAction([c = &calls](int) { ++*c; });
    UserData loaded = serial::Deserialize<UserData>(serial::Serialize(original));
    // The loaded profile holds 987654 coins, so setting 5 is a real change, one that would have
    // called a surviving subscriber.
    loaded.SetCoin(5);
    EXPECT_EQ(calls, 0);

    // A shipped default written before a part existed: the part reads as missing and DataInit adds it.
    UserData sparse;
    // DataInit is not called before writing, so the optional parts are still absent and just the
    // plain values, such as the coins, are filled.
    sparse.SetCoin(300);
    UserData read = serial::Deserialize<UserData>(serial::Serialize(sparse));
    EXPECT_FALSE(read.missionDailyData);
    EXPECT_FALSE(read.purchasedItemList);
    EXPECT_FALSE(read.flag);
    EXPECT_EQ(read.Coin(), 300);
    // Completion fills the gap with the default items.
    read.DataInit();
    EXPECT_EQ(*read.purchasedItemList, UserData::DefaultItemIds());
}

}  // namespace
