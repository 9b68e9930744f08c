#pragma once
// Pieces both match reports (free kick and dribble) print the same way: rounded numbers, the
// events, the rewards and records, and the profile's changes.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/MatchRecord.h"
#include "platform/engine/Math.h"

namespace sim {

// `v` rounded to 1/`step`, never "-0".
double Rounded(double v, double step = 1000);
nlohmann::json VecJson(const engine::Vec3& v);
// printf of one number.
std::string FormatNumber(const char* format, double value);

// The profile values a report compares; the two daily missions go under the mode's own keys.
nlohmann::json ProfileJson(const ProfileSnapshot& p, const char* singleMissionKey, const char* vsMissionKey);
// Each key whose value changed, with its value before and after.
nlohmann::json ProfileChanges(const nlohmann::json& before, const nlohmann::json& after);
nlohmann::json EventsJson(const std::vector<EventRecord>& events);
// Adds coins, experience, levelUp and records to a report's result.
void AddRewardsJson(nlohmann::json& result, const ProfileSnapshot& before, const ProfileSnapshot& after);
// The "rewards:", "records:" and "problem:" lines of the text reports.
std::string RewardsText(const ProfileSnapshot& before, const ProfileSnapshot& after,
                        const std::vector<std::string>& problems);

}  // namespace sim
