#pragma once
// The profile values a match of one mode changes, read from the live profile: that mode's records
// and its two daily missions.
#include "app/sim/MatchRecord.h"
#include "game/catalog/KvGameMode.h"

namespace sim {

ProfileSnapshot TakeProfileSnapshot(KvGameMode mode = KvGameMode::Freekick);

}  // namespace sim
