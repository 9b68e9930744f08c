/*
 * Decides by calendar date, not by hours elapsed, when the daily records are reset: from 23:59 to
 * 00:01 the next day is due.
 */
#include "game/catalog/DailyRefresh.h"

#include "game/persistence/UserData.h"

namespace DailyRefresh {

bool IsDue(const kv::DateTime& lastRefresh, const kv::DateTime& now) {
    return now.Date() > lastRefresh.Date();
}

void ResetDaily(UserData& profile) {
    if (profile.dailyRandomCardData) profile.dailyRandomCardData->ResetData();
    if (profile.missionDailyData) profile.missionDailyData->ResetMission();
}

}  // namespace DailyRefresh
