#pragma once
// One row of a leaderboard page as the game keeps it: whose score, how much, at which place. The
// game-services client turns its own rows into these, so the match state and the ranking screens
// never hold the service's types.
#include <cstdint>
#include <string>

struct LeaderboardScoreEntry {
    std::string userId;
    int64_t value = 0;
    int rank = 0;  // 1 = first; 0 when the service gave none

    bool operator==(const LeaderboardScoreEntry&) const = default;
};
