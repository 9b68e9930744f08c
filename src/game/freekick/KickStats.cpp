/*
 * Fills a kick's stats in two independent halves, the player's own and the equipped ball's,
 * leaving at 0 whatever the profile lacks.
 */
#include "game/freekick/KickStats.h"

#include "game/catalog/ItemStatic.h"
#include "game/match/DataClass.h"
#include "game/persistence/UserData.h"

namespace kick {

KickStats StatsOf(const UserData* profile) {
    KickStats s;
    if (!profile) return s;
    if (profile->playerStat) {
        s.power = profile->playerStat->power;
        s.spin = profile->playerStat->spin;
        s.accuracy = profile->playerStat->accuracy;
    }
    const ItemStatic* ball = profile->GetEquippedItemStaticOf(ItemType::Ball);
    if (!ball) return s;
    if (profile->upgradeDict) {
        auto it = profile->upgradeDict->find(ball->Id());
        // The record replaces the catalog stats and is not added to them: catalog power 4 with a
        // recorded 6 gives 6, not 10.
        if (it != profile->upgradeDict->end()) {
            s.ballPower = it->second.Power();
            s.ballSpin = it->second.Spin();
            s.ballAccuracy = it->second.Accuracy();
            return s;
        }
    }
    s.ballPower = ball->power;
    s.ballSpin = ball->spin;
    s.ballAccuracy = ball->accuracy;
    return s;
}

KickStats CurrentStats() {
    return StatsOf(DataClass::Profile());
}

}  // namespace kick
