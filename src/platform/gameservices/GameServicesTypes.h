#pragma once
// What a game-services platform answers: the signed-in user, achievement states and leaderboard
// score pages. Plain values, so that a client can hand them over and forget them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gameservices {

// The account the platform signed in; every field is empty while nobody is signed in.
struct UserIdentity {
    std::string id;
    std::string name;
    std::string avatarUrl;

    bool operator==(const UserIdentity&) const = default;
};

struct AchievementState {
    std::string id;
    bool completed = false;

    bool operator==(const AchievementState&) const = default;
};

// One row of a leaderboard: whose score, how much, at which place (1 = first, 0 when unknown).
struct Score {
    std::string userId;
    int64_t value = 0;
    int rank = 0;

    bool operator==(const Score&) const = default;
};

// Where a requested page of scores starts.
enum class LeaderboardStart { PlayerCentered, TopScores };
// Whose scores a page holds: everyone's, or only the player's friends'.
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

struct ScoreQuery {
    LeaderboardStart start = LeaderboardStart::PlayerCentered;
    int rowCount = 25;
    LeaderboardCollection collection = LeaderboardCollection::Public;
    LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::Daily;

    bool operator==(const ScoreQuery&) const = default;
};

// The answer to a score request. It always names its leaderboard, so an answer can be filed
// without remembering the request; `valid` is false when the platform could not load it, and then
// the page holds no scores.
struct ScorePage {
    std::string leaderboardId;
    bool valid = false;
    std::vector<Score> scores;
    std::optional<Score> playerScore;  // the signed-in player's own row, ranked or not

    bool operator==(const ScorePage&) const = default;
};

// Settings a client is started with.
struct ClientConfig {
    bool enableSavedGames = false;
    bool debugLog = false;

    bool operator==(const ClientConfig&) const = default;
};

}  // namespace gameservices
