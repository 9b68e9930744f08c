#pragma once
// The profile values a free-kick match changes, read from the live profile.
#include "app/sim/MatchRecord.h"

namespace sim {

ProfileSnapshot TakeProfileSnapshot();

}  // namespace sim
