#pragma once
// How the simulator writes a match: a text report for people, or one JSON document for tools.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/MatchRecord.h"

namespace sim {

std::string TextReport(const MatchRecord& match);
nlohmann::json JsonReport(const MatchRecord& match);

// One line a kick: "kick 3 (player): target (1.20, 0.80) 34 km/h spin -4.1 wind 0.0 -> keeper midLeft -> goal Center inner +200".
std::string KickLine(const KickRecord& kick);

}  // namespace sim
