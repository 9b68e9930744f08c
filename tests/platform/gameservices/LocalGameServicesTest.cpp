#include "platform/gameservices/LocalGameServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using gameservices::LocalGameServices;

// Every request answers inside the call; a caller waiting for a later frame would never move on.
TEST(LocalGameServicesTest, EveryUserRequestFailsInsideTheCall) {
    LocalGameServices client;
    std::vector<std::string> answers;
    // The callback holds its own copy of what, because the string passed to record is a temporary.
    // It refers to answers, which outlives the client's calls.
    auto record = [&](const std::string& what) {
        return [&answers, what](bool ok) { answers.push_back(what + (ok ? ":yes" : ":no")); };
    };
    client.Authenticate(record("auth"));
    client.ReportProgress("ach", 100, record("progress"));
    client.IncrementAchievement("ach", 1, record("increment"));
    client.ReportScore(1200, "board", record("score"));
    EXPECT_EQ(answers, (std::vector<std::string>{"auth:no", "progress:no", "increment:no", "score:no"}));
    EXPECT_FALSE(client.IsAuthenticated());
    EXPECT_EQ(client.LocalUser(), gameservices::UserIdentity{});
}

TEST(LocalGameServicesTest, LoadsAnswerEmptyAndNameTheirLeaderboard) {
    LocalGameServices client;
    // The optional tells a callback that delivered an empty list from one that did not run.
    std::optional<std::vector<gameservices::AchievementState>> achievements;
    client.LoadAchievements([&](const auto& list) { achievements = list; });
    ASSERT_TRUE(achievements);
    EXPECT_TRUE(achievements->empty());

    std::optional<gameservices::ScorePage> page;
    client.LoadScores("board_a", {}, [&](const gameservices::ScorePage& p) { page = p; });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->leaderboardId, "board_a");
    // An unanswered board is marked by valid being false; an empty score list alone could also
    // mean a board without scores.
    EXPECT_FALSE(page->valid);
    EXPECT_TRUE(page->scores.empty());
    EXPECT_FALSE(page->playerScore);
}

// Callers may pass no callback; calling an empty one would throw.
TEST(LocalGameServicesTest, EmptyCallbacksAndScreensAreHarmless) {
    LocalGameServices client;
    client.Authenticate({});
    client.ReportProgress("ach", 100, {});
    client.LoadAchievements({});
    client.LoadScores("board", {}, {});
    client.ShowLeaderboardsUI();
    client.ShowLeaderboardUI("board");
    client.ShowAchievementsUI();
}

}  // namespace
