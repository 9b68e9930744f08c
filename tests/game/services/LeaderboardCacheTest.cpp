/*
 * Checks the manager's cached leaderboard pages: how a new score is merged into one, how ranks are
 * worked out, and how loading fills the cache. Pages are either filed directly through Cache or
 * fetched from the fake service. A cache entry has three states: absent, present but empty while a
 * load is in flight, and holding a page. Ranks are recomputed from the sorted values instead of
 * taken from the rows, and the tests compare both the rank and the new order of the page.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/services/GameServiceManager.h"
#include "game/services/GameServicesFixture.h"

namespace {

using gameservices::Score;
using gameservices::ScorePage;
using testsupport::GameServicesTest;

constexpr const char* kBoard = "leaderboard_freekick_single";

class LeaderboardCacheTest : public GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // Rows are matched to the player by this id, so the test pages use the user "me" for the
        // player's own row.
        manager->playerInfo.id = "me";
    }
    // Files a page by calling the manager's load handler directly, as if the service had answered.
    // It replaces the page cached for the board, so each case starts afresh.
    void Cache(std::vector<Score> scores, std::optional<Score> own) {
        ScorePage page{kBoard, true, std::move(scores), std::move(own)};
        manager->OnLoadRankingcomplete(page);
    }
    // Needs a cached page: the pointer is used without a check, and it is null when the board is
    // absent or still loading.
    std::vector<int64_t> CachedValues() const {
        std::vector<int64_t> values;
        for (const Score& s : manager->GetLeaderboardCache(kBoard)->scores) values.push_back(s.value);
        return values;
    }
};

// One merge: a page, the player's own row beside it, a new score, and the expected result. An
// orderType of 1 means higher is better and 0 means lower is better. Any own value other than 0 is
// replaced only by a better score.
struct MergeCase {
    const char* name;
    std::vector<Score> scores;
    int64_t ownValue;  // the player's own row (user "me")
    // 0 when the service gave no rank. It is then left out when the page's first rank is looked
    // for.
    int ownRank;
    int64_t newScore;
    int orderType;
    int rank;                     // answered
    std::vector<int64_t> values;  // the cached page afterwards, in its new order
};

TEST_F(LeaderboardCacheTest, MergesThePlayersScoreAndRanksDensely) {
    // clang-format off
    const MergeCase cases[] = {
        {"equal values share a rank, the next value the next rank",
         {{"a", 500, 7}, {"b", 500, 7}, {"me", 300, 9}}, 300, 9, 100, 1, 8, {500, 500, 300}},
        {"a better score lifts the player's row",
         {{"a", 500, 7}, {"b", 400, 8}, {"me", 300, 9}}, 300, 9, 450, 1, 8, {500, 450, 400}},
        {"tying the top shares the first rank of the page",
         {{"a", 500, 7}, {"me", 300, 8}}, 300, 8, 500, 1, 7, {500, 500}},
        {"off the page: the own row joins it, best value takes the page's first rank",
         {{"a", 900, 41}, {"b", 800, 40}, {"c", 700, 42}}, 100, 0, 950, 1, 40, {950, 900, 800, 700}},
        {"off the page and worst",
         {{"a", 900, 40}, {"b", 800, 41}}, 100, 0, 50, 1, 42, {900, 800, 100}},
        {"own row ranked above the page moves the first rank",
         {{"a", 900, 40}}, 950, 12, 10, 1, 12, {950, 900}},
        {"lower is better: a smaller value improves",
         {{"a", 30, 1}, {"me", 50, 2}, {"b", 60, 3}}, 50, 2, 20, 0, 1, {20, 30, 60}},
        {"lower is better: a larger value is ignored",
         {{"a", 30, 1}, {"me", 50, 2}}, 50, 2, 90, 0, 2, {30, 50}},
        {"other order types never improve and rank higher first",
         {{"me", 50, 3}, {"a", 80, 3}}, 50, 3, 90, 2, 4, {80, 50}},
        {"an empty own value always takes the new score",
         {{"a", 30, 5}, {"me", 0, 6}}, 0, 6, 90, 0, 6, {30, 90}},
        {"first ranks below 2 count from 1",
         {{"a", 0, 0}, {"me", 10, 3}}, 10, 3, 5, 1, 1, {10, 0}},
        {"no rows: the player's own rank",
         {}, 70, 15, 60, 1, 15, {70}},
    };
    // clang-format on
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cache(c.scores, Score{"me", c.ownValue, c.ownRank});
        // The lowest rank known becomes the first rank, and each distinct value below it counts
        // one up. For ranks 41, 40 and 42 with values 900, 800 and 700, a new 950 joins the page
        // at the top and takes 40. With 500, 500 and 300 from rank 7, the two 500s share 7 and 300
        // gets 8, although its row said 9.
        EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, c.newScore, c.orderType), c.rank);
        EXPECT_EQ(CachedValues(), c.values);
    }
}

// The first call adds the player's row: 900, 850, 800 from rank 40 puts 850 at 41. The second has
// to update that row instead of adding another, so the page still has three values, and the
// separate own score moves along with it.
TEST_F(LeaderboardCacheTest, AppendedRowStaysAndFollowsTheNextScore) {
    Cache({{"a", 900, 40}, {"b", 800, 41}}, Score{"me", 100, 0});
    EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, 850, 1), 41);
    EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, 950, 1), 40);
    EXPECT_EQ(CachedValues(), (std::vector<int64_t>{950, 900, 800}));
    EXPECT_EQ(manager->GetLeaderboardCache(kBoard)->playerScore->value, 950);
}

TEST_F(LeaderboardCacheTest, NoPageToRankOnAnswersMinusOne) {
    EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, 10, 1), -1);  // never loaded

    // A page without an own score can't take the new one, so the answer is -1, but the page itself
    // stays cached.
    Cache({{"a", 900, 1}}, std::nullopt);  // the service gave no row for the player
    EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, 10, 1), -1);
    EXPECT_NE(manager->GetLeaderboardCache(kBoard), nullptr);

    // An empty entry marks a load in flight. Asking for a rank meanwhile answers -1 and also
    // erases the marker.
    manager->leaderboardCache[kBoard] = std::nullopt;  // in flight: the marker is dropped
    EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, 10, 1), -1);
    EXPECT_FALSE(manager->leaderboardCache.contains(kBoard));
}

TEST_F(LeaderboardCacheTest, ScoreAtRankUsesTheSameRanking) {
    Cache({{"c", 300, 9}, {"a", 500, 7}, {"b", 500, 8}, {"d", 100, 10}}, Score{"me", 100, 10});
    struct Case {
        int rank;
        std::optional<std::string> user;
    };
    // Sorted from rank 7, the values 500, 500, 300, 100 get ranks 7, 7, 8, 9. The tied rows give
    // "a", the earlier one on the page, for rank 7, and rank 8 is "c" even though the service had
    // given 8 to "b". Ranks outside 7 to 9 find nobody.
    const std::vector<Case> cases = {{6, std::nullopt}, {7, "a"}, {8, "c"}, {9, "d"}, {10, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const auto score = manager->GetScoreDataFromCachedLeaderboard(kBoard, c.rank, 1);
        EXPECT_EQ(score ? std::optional<std::string>(score->userId) : std::nullopt, c.user);
    }
    // Lower is better: the smallest value comes first.
    EXPECT_EQ(manager->GetScoreDataFromCachedLeaderboard(kBoard, 7, 0)->userId, "d");
}

TEST_F(LeaderboardCacheTest, ScoreAtRankWithoutAPage) {
    EXPECT_FALSE(manager->GetScoreDataFromCachedLeaderboard(kBoard, 1, 1));
    // An own score alone isn't enough here: with no rows on the page, no rank yields a score, not
    // even the player's own.
    Cache({}, Score{"me", 10, 1});
    EXPECT_FALSE(manager->GetScoreDataFromCachedLeaderboard(kBoard, 1, 1));
    manager->leaderboardCache[kBoard] = std::nullopt;
    EXPECT_FALSE(manager->GetScoreDataFromCachedLeaderboard(kBoard, 1, 1));
    EXPECT_FALSE(manager->leaderboardCache.contains(kBoard));
}

// Follows one board through a load, a merge and a reload. Until the answer arrives the entry
// exists but GetLeaderboardCache gives null, so callers can't tell a pending load from a missing
// page by that pointer alone.
TEST_F(LeaderboardCacheTest, LoadRankingIsInFlightUntilTheServiceAnswers) {
    auto& f = UseFake(/*signedIn=*/true);
    f.answerLater = true;
    f.pages[kBoard] = ScorePage{"", true, {{"a", 500, 3}, {"me", 400, 4}}, Score{"me", 400, 4}};

    manager->LoadRanking(kBoard);
    ASSERT_EQ(f.queries.size(), 1u);
    EXPECT_EQ(f.queries[0], (gameservices::ScoreQuery{gameservices::LeaderboardStart::PlayerCentered, 25,
                                                      gameservices::LeaderboardCollection::Public,
                                                      gameservices::LeaderboardTimeSpan::Daily}));
    EXPECT_TRUE(manager->leaderboardCache.contains(kBoard));
    EXPECT_EQ(manager->GetLeaderboardCache(kBoard), nullptr);

    f.AnswerAll();
    ASSERT_NE(manager->GetLeaderboardCache(kBoard), nullptr);
    // The new 600 passes the 500 at rank 3, so the player takes that rank. This changes only the
    // cached copy and not the page stored in the fake.
    EXPECT_EQ(manager->UpdatePlayerScoreCachedLeaderboard(kBoard, 600, 1), 3);

    // A reader during a reload drops the marker; the late answer is still filed.
    manager->LoadRanking(kBoard);
    EXPECT_FALSE(manager->GetScoreDataFromCachedLeaderboard(kBoard, 3, 1));
    EXPECT_FALSE(manager->leaderboardCache.contains(kBoard));
    // The answer carries its own board id and is filed under it, whether or not the marker is
    // still there. The reloaded page no longer has the merged 600, so "a" is first again.
    f.AnswerAll();
    EXPECT_EQ(manager->GetScoreDataFromCachedLeaderboard(kBoard, 3, 1)->userId, "a");
}

TEST_F(LeaderboardCacheTest, RankFromLeaderboardFindsThePlayerOrAnswersZero) {
    auto& f = UseFake(/*signedIn=*/true);
    f.pages[kBoard] = ScorePage{"", true, {{"a", 500, 3}, {"me", 400, 4}}, Score{"me", 400, 4}};
    std::vector<int> ranks;
    auto record = [&](int rank, const ScorePage& page) {
        ranks.push_back(rank);
        EXPECT_EQ(page.leaderboardId, kBoard);
    };
    manager->LoadRankFromLeaderboard(kBoard, record);
    manager->playerInfo.id = "someone else";
    manager->LoadRankFromLeaderboard(kBoard, record);
    EXPECT_EQ(ranks, (std::vector<int>{4, 0}));
    // The manager keeps the rank from the latest lookup, so the failed second search replaces the
    // earlier 4 with 0.
    EXPECT_EQ(manager->GetPlayerRank(), 0);
    EXPECT_FALSE(manager->leaderboardCache.contains(kBoard));  // not a cached load
}

}  // namespace
