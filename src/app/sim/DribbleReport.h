#pragma once
// The dribble match written out: a text report for people and one JSON document for tools. Both
// hold only what the seed and the input decide, so a replay writes the same bytes.
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim/DribbleRecord.h"

namespace sim {

std::string DribbleTextReport(const DribbleRecord& m);
nlohmann::json DribbleJsonReport(const DribbleRecord& m);

}  // namespace sim
