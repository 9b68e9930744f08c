#include "game/freekick/KeeperMatchup.h"

#include "game/catalog/ItemStatic.h"
#include "game/match/DataClass.h"
#include "game/persistence/UserData.h"

namespace KeeperMatchups {

KeeperMatchup For(KvGameStyle style, bool userKeeps, const KickerStats& user, const KickerStats& opponent,
                  int sceneKeeperLevel) {
    if (style != KvGameStyle::Vs) return {user.power + user.ballPower, sceneKeeperLevel};
    if (userKeeps) return {opponent.power + opponent.ballPower, user.goalKeeping};
    return {user.power + user.ballPower, opponent.goalKeeping};
}

KickerStats UserStats() {
    KickerStats stats;
    const UserData* profile = DataClass::Profile();
    if (!profile) return stats;
    if (profile->playerStat) {
        stats.power = profile->playerStat->power;
        stats.goalKeeping = profile->playerStat->goalKeeping;
    }
    if (const auto ballId = profile->GetEquippedItemOf(ItemType::Ball)) {
        if (profile->upgradeDict) {
            if (auto it = profile->upgradeDict->find(*ballId); it != profile->upgradeDict->end()) {
                stats.ballPower = it->second.Power();
                return stats;
            }
        }
        if (const ItemStatic* ball = ItemStatic::Find(*ballId); ball && ball->hasStat) stats.ballPower = ball->power;
    }
    return stats;
}

}  // namespace KeeperMatchups
