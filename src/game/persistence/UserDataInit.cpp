/*
 * Completes a profile in dependent steps. The lists are created first because later steps
 * dereference them, and the default items are granted before the upgrade pass so that it covers
 * them too. Lists, items and records already present are kept.
 */
#include "game/persistence/UserData.h"

#include <algorithm>

#include "platform/engine/Random.h"

const std::vector<std::string>& UserData::DefaultItemIds() {
    static const std::vector<std::string> ids = {"char01", "char02", "char03", "char04", "char05", "char06",
                                                 "char07", "char08", "char09", "char10", "uUp01",  "uDn01",
                                                 "sc01",   "sh01",   "ball01", "ha01"};
    return ids;
}

void UserData::DataInit() {
    if (!equippedItemList) equippedItemList.emplace();
    if (!purchasedItemList) purchasedItemList.emplace();
    if (!upgradeDict) upgradeDict.emplace();

    // The normal deck's seed speaks for all three: when it is set, the other two are left as they
    // are. Drawing from 1 keeps 0 free as the mark for "not chosen".
    if (deckNormalRandomSeed == 0) {
        deckNormalRandomSeed = engine::Random::Range(1, 1000000);
        deckPremiumRandomSeed = engine::Random::Range(1, 1000000);
        randomBallCardRandomSeed = engine::Random::Range(1, 1000000);
    }

    for (const std::string& id : DefaultItemIds()) {
        const ItemStatic* item = ItemStatic::Find(id);
        if (!item) continue;  // a catalog without the default cannot tell its slot
        auto& owned = *purchasedItemList;
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
        // The first default of a type fills an empty slot; later ones of that type are only owned.
        if (!GetEquippedItemOf(item->itemType)) EquipItem(*item);
    }

    for (const std::string& id : *purchasedItemList) {
        const ItemStatic* item = ItemStatic::Find(id);
        // An existing record is left alone, or each load would put a ball's upgrades back to the
        // catalog values.
        if (!item || !item->hasStat || upgradeDict->contains(id)) continue;
        upgradeDict->emplace(id, ItemUpgradeInfo(item->power, item->spin, item->accuracy, item->goalKeeping));
    }

    if (!missionDailyData) missionDailyData.emplace();
    // Runs for loaded data as well as for data just created.
    missionDailyData->DataInit();
    if (!dailyRandomCardData) dailyRandomCardData.emplace();
    dailyRandomCardData->DataInit();

    if (!playerStat) playerStat.emplace();
    if (!freekickRecord) freekickRecord.emplace();
    if (!dribbleRecord) dribbleRecord.emplace();
}
