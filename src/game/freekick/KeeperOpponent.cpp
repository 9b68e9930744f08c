/*
 * Builds the opponent's stats anew from the versus manager's vsPlayer on each call, so nothing
 * here can go stale.
 */
#include "game/freekick/KeeperMatchup.h"
#include "game/versus/FireBaseDBManager.h"

namespace KeeperMatchups {

KickerStats OpponentStats() {
    const FireBaseDBManager* db = FireBaseDBManager::Instance();
    if (!db) return {};
    const CharacterData& opponent = db->vsPlayer;
    return {opponent.playerStat.power, opponent.ballInfo.Power(), opponent.playerStat.goalKeeping};
}

}  // namespace KeeperMatchups
