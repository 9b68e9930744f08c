#pragma once
// The player's four stat points; each level-up lets the player raise one by one, up to
// KvConst::maxPlayerStat.
#include "game/core/GuardedNumber.h"

struct PlayerStat {
    GuardedInt power;
    GuardedInt spin;
    GuardedInt accuracy;
    GuardedInt goalKeeping;
};
