#pragma once
// The catalog side of the once-a-day refresh: when it is due, and what it resets in the profile.
// DataClass owns the refresh itself (the stored time of the last one, saving settings and profile).
#include "game/core/DateTime.h"

class UserData;

namespace DailyRefresh {

// Whether `now` falls on a later calendar day than `lastRefresh` (both local time). A clock set
// back to an earlier day refreshes nothing.
bool IsDue(const kv::DateTime& lastRefresh, const kv::DateTime& now);
// New daily card offers and the daily missions back to their start. Creates neither record: a
// profile is completed (UserData::DataInit) before its first refresh.
void ResetDaily(UserData& profile);

}  // namespace DailyRefresh
