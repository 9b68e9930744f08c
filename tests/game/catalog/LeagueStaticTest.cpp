/*
 * Checks how leagues are sorted into one ladder per game mode and which leaderboard belongs to a
 * mode and style. Leagues register on creation once the start flag has passed, and MakeList then
 * builds the combined list and the two ladders from them. The leaderboard part is a plain lookup
 * that needs neither engine nor catalog.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

#include "CatalogFixture.h"
#include "game/catalog/KvConst.h"

namespace {

using testsupport::CatalogTest;

// Leagues are added out of order, with one too early and one under a name already taken, so that
// sorting, the flag and the duplicate rule all show in the same lists.
TEST_F(CatalogTest, LeagueLaddersFollowTemplateNamesPerMode) {
    AddLeague("early", KvGameMode::Freekick);  // before the flag: never registered
    PassStartFlag();
    LeagueStatic* fk2 = AddLeague("fk2", KvGameMode::Freekick, 4);
    LeagueStatic* dr1 = AddLeague("dr1", KvGameMode::Dribble);
    LeagueStatic* fk1 = AddLeague("fk1", KvGameMode::Freekick);
    AddLeague("fk1", KvGameMode::Dribble);  // same name again: ignored
    LeagueStatic::MakeList();

    // Sorted by template name and not by creation: fk2 came first but ends up last. The early
    // league and the second "fk1" are both absent.
    EXPECT_EQ(LeagueStatic::list, (std::vector<LeagueStatic*>{dr1, fk1, fk2}));
    EXPECT_EQ(LeagueStatic::listFreekick, (std::vector<LeagueStatic*>{fk1, fk2}));
    EXPECT_EQ(LeagueStatic::listDribble, (std::vector<LeagueStatic*>{dr1}));
    EXPECT_FALSE(fk1->gameObject()->ActiveSelf());

    struct Case {
        KvGameMode mode;
        int num;
        LeagueStatic* expected;
    };
    // The number is a zero-based place in the ladder. With two freekick leagues 0 and 1 are valid,
    // while 2 and -1 give null.
    const Case cases[] = {
        {KvGameMode::Freekick, 0, fk1},
        {KvGameMode::Freekick, 1, fk2},
        {KvGameMode::Freekick, 2, nullptr},
        {KvGameMode::Freekick, -1, nullptr},
        {KvGameMode::Dribble, 0, dr1},
        {KvGameMode::Dribble, 1, nullptr},
        // Any mode other than Freekick reads the dribble ladder.
        {static_cast<KvGameMode>(5), 0, dr1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeagueStatic::GetLeagueStatic(c.mode, c.num), c.expected)
            << static_cast<int>(c.mode) << " #" << c.num;
}

// No league has registered, so MakeList has nothing to read. The ladders stay usable as empty
// lists and a lookup gives null.
TEST_F(CatalogTest, MakeListWithoutRegisteredLeaguesKeepsTheLists) {
    LeagueStatic::MakeList();
    EXPECT_TRUE(LeagueStatic::GetLeagueList(KvGameMode::Freekick).empty());
    EXPECT_EQ(LeagueStatic::GetLeagueStatic(KvGameMode::Dribble, 0), nullptr);
}

// Only versus play has a board of its own, and mission play shares the single one. Unlike the
// league ladder, an unknown mode does not fall back to dribble but gives no board.
TEST(KvConstTest, LeaderboardPerModeAndStyle) {
    struct Case {
        KvGameMode mode;
        KvGameStyle style;
        std::optional<std::string_view> id;
    };
    const Case cases[] = {
        {KvGameMode::Freekick, KvGameStyle::Vs, KvConst::leaderboardFreekickVs},
        {KvGameMode::Freekick, KvGameStyle::Single, KvConst::leaderboardFreekickSingle},
        {KvGameMode::Freekick, KvGameStyle::Mission, KvConst::leaderboardFreekickSingle},
        {KvGameMode::Dribble, KvGameStyle::Vs, KvConst::leaderboardDribbleVs},
        {KvGameMode::Dribble, KvGameStyle::Single, KvConst::leaderboardDribbleSingle},
        {KvGameMode::Dribble, KvGameStyle::Mission, KvConst::leaderboardDribbleSingle},
        {static_cast<KvGameMode>(2), KvGameStyle::Vs, std::nullopt},
        {static_cast<KvGameMode>(-1), KvGameStyle::Single, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto id = KvConst::GetLeaderboardID(c.mode, c.style);
        // Stops the test when only one side has a value, so the comparison below never reads an
        // empty optional.
        ASSERT_EQ(id.has_value(), c.id.has_value())
            << static_cast<int>(c.mode) << "/" << static_cast<int>(c.style);
        if (id) {
            EXPECT_EQ(*id, *c.id);
        }
    }
    // Four distinct boards.
    const std::set<std::string_view> boards = {
        KvConst::leaderboardFreekickVs, KvConst::leaderboardFreekickSingle, KvConst::leaderboardDribbleVs,
        KvConst::leaderboardDribbleSingle};
    // The table above would still pass if two constants held the same id, so their difference is
    // checked separately.
    EXPECT_EQ(boards.size(), 4u);
}

}  // namespace
