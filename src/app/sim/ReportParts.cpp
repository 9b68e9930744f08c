/*
 * Builds the pieces of a match report, as JSON and as text, from snapshots and event lists. The
 * two reward functions take the same before and after pair, so both forms show the same gains.
 */
#include "app/sim/ReportParts.h"

#include <cmath>
#include <cstdio>

namespace sim {

double Rounded(double v, double step) {
    // `step` counts steps per unit: 1.23456 with 1000 becomes 1235 / 1000 = 1.235.
    const double r = std::round(v * step) / step;
    return r == 0 ? 0 : r;  // no "-0" in the output
}

nlohmann::json VecJson(const engine::Vec3& v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

// `format` must take exactly one double; output beyond 63 characters is cut off.
std::string FormatNumber(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// The caller names the two mission keys, as their meaning depends on the mode.
nlohmann::json ProfileJson(const ProfileSnapshot& p, const char* singleMissionKey, const char* vsMissionKey) {
    return {{"level", p.level},
            {"exp", p.exp},
            {"coin", p.coin},
            {"bucks", p.bucks},
            {"vsFree", p.vsFree},
            {"bestSingleScore", p.bestSingleScore},
            {"totalSingleScore", p.totalSingleScore},
            {"totalEarnCoinsFromLeague", p.totalEarnCoinsFromLeague},
            {singleMissionKey, p.singleScoreMission},
            {vsMissionKey, p.vsWinsMission},
            {"chainedMissionStep", p.chainedMissionStep}};
}

// Both objects need the same keys, since `before` is const and can't add a missing one. Coins
// going from 100 to 150 yield an entry with both values; equal values are left out.
nlohmann::json ProfileChanges(const nlohmann::json& before, const nlohmann::json& after) {
    nlohmann::json changes = nlohmann::json::object();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before[it.key()] != it.value())
            changes[it.key()] = {{"before", before[it.key()]}, {"after", it.value()}};
    return changes;
}

nlohmann::json EventsJson(const std::vector<EventRecord>& events) {
    nlohmann::json out = nlohmann::json::array();
    for (const EventRecord& e : events)
        out.push_back({{"frame", e.frame}, {"event", e.event}, {"from", e.from}, {"to", e.to}});
    return out;
}

void AddRewardsJson(nlohmann::json& result, const ProfileSnapshot& before, const ProfileSnapshot& after) {
    // Net of the entry fee: paying 100 and winning 250 gives 150, and a loss can be negative. The
    // records below are totals, not differences.
    result["coins"] = after.coin - before.coin;
    result["experience"] = after.exp - before.exp;
    result["levelUp"] = after.level != before.level;
    result["records"] = {{"bestSingleScore", after.bestSingleScore},
                         {"totalSingleScore", after.totalSingleScore},
                         {"totalEarnCoinsFromLeague", after.totalEarnCoinsFromLeague}};
}

std::string RewardsText(const ProfileSnapshot& before, const ProfileSnapshot& after,
                        const std::vector<std::string>& problems) {
    std::string s = "rewards: coins " + std::to_string(after.coin - before.coin) + ", experience " +
                    std::to_string(after.exp - before.exp) +
                    (after.level != before.level ? " (level up)" : "") + "\n";
    s += "records: best single " + std::to_string(after.bestSingleScore) + ", total single " +
         std::to_string(after.totalSingleScore) + ", league coins " +
         std::to_string(after.totalEarnCoinsFromLeague) + "\n";
    // Each problem gets its own line, so a match without any adds nothing.
    for (const std::string& p : problems) s += "problem: " + p + "\n";
    return s;
}

}  // namespace sim
