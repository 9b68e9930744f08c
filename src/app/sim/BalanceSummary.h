#pragma once
// Totals over many bot matches, one row per style and bot skill: how often kicks go in, are saved,
// hit the wall or miss, and what a match pays.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/MatchRecord.h"

namespace sim {

// Experience earned between two snapshots. The stored experience restarts at each level-up, so the
// needs of every level passed are added back from the player's curve.
long long ExpGained(const ProfileSnapshot& before, const ProfileSnapshot& after);

struct BalanceRow {
    KvGameStyle style = KvGameStyle::Single;
    float skill = 0;
    int matches = 0, unfinished = 0;
    int kicks = 0;  // the player's own kicks
    int goals = 0, saves = 0, wall = 0, posts = 0, misses = 0, lost = 0;
    int innerHits = 0, outerHits = 0;
    int opponentKicks = 0, opponentGoals = 0;  // versus: the player in goal
    long long score = 0, coins = 0, exp = 0;
    int wins = 0;  // versus wins, completed missions

    void Add(const MatchRecord& m);
};

class BalanceSummary {
  public:
    void Add(const MatchRecord& m);
    const std::vector<BalanceRow>& Rows() const { return _rows; }
    std::string Text() const;
    nlohmann::json Json() const;

  private:
    std::vector<BalanceRow> _rows;
};

}  // namespace sim
