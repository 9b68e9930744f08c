/*
 * Decides who kicks and who keeps, then pairs the kicker's summed power with the keeper's level.
 */
#include "game/freekick/KeeperMatchup.h"

#include "game/freekick/KickStats.h"
#include "game/match/DataClass.h"
#include "game/persistence/UserData.h"

namespace KeeperMatchups {

KeeperMatchup For(KvGameStyle style, bool userKeeps, const KickerStats& user, const KickerStats& opponent,
                  int sceneKeeperLevel) {
    // Outside versus, userKeeps and the opponent are ignored: user power 10 and ball power 5
    // against a scene keeper of 3 give {15, 3}.
    if (style != KvGameStyle::Vs) return {user.power + user.ballPower, sceneKeeperLevel};
    if (userKeeps) return {opponent.power + opponent.ballPower, user.goalKeeping};
    return {user.power + user.ballPower, opponent.goalKeeping};
}

KickerStats UserStats() {
    // The same power the swipe kicks with, so the keeper never reads a different ball.
    const kick::KickStats kicking = kick::CurrentStats();
    KickerStats stats{kicking.power, kicking.ballPower, 0};
    const UserData* profile = DataClass::Profile();
    // Goalkeeping stays 0 without a profile or its playerStat.
    if (profile && profile->playerStat) stats.goalKeeping = profile->playerStat->goalKeeping;
    return stats;
}

}  // namespace KeeperMatchups
