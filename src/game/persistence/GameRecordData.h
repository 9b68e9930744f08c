#pragma once
// The player's records in one game mode. The versus leaderboard ranks totalEarnCoinsFromLeague, the
// single leaderboard bestSingleScore; the match result handlers keep them up to date.
#include <cstdint>

#include "game/core/GuardedNumber.h"

struct GameRecordData {
    int32_t recentPlayedLeagueNum = 0;     // league last entered for a versus match
    GuardedLong totalEarnCoinsFromLeague;  // coins won in versus matches
    GuardedLong totalSingleScore;          // running total of non-versus match scores
    GuardedLong bestSingleScore;           // best non-versus match score
};
