#pragma once
// UserData: the one persistent record of the player. Currencies, level and experience, stat points,
// owned and equipped items, ball upgrades, per-mode records, the daily missions and card offers, the
// deck seeds and named flags. DataClass holds the live instance, loaded through the save-file
// container, and saves it after each change: the profile never saves itself.
//
// Properties store first and fire their event afterwards, every time, with the stored value.
// Events are never stored, so a loaded profile starts without subscribers.
//
// The first profile is the shipped default record; DataInit() completes whatever a loaded profile
// lacks. The stored form is in ProfileTypes.h. Item ids that the catalog does not know are kept in
// the lists (a later catalog may know them again) but count for nothing: they equip no slot and get
// no upgrade record.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/DailyRandomCardData.h"
#include "game/catalog/ItemStatic.h"
#include "game/catalog/KvGameMode.h"
#include "game/catalog/MissionDailyData.h"
#include "game/core/GuardedNumber.h"
#include "game/core/KvAction.h"
#include "game/core/KvCost.h"
#include "game/persistence/GameRecordData.h"
#include "game/persistence/ItemUpgradeInfo.h"
#include "game/persistence/PlayerStat.h"

namespace serial {
template <class T>
struct Describe;
}

class UserData {
  public:
    static constexpr int kTopLevel = 15;  // stored levels run 0 to 15, shown 1 to KvConst::maxLevel

    int32_t version = 0;  // KvConst::dataVer, written before every save

    int Bucks() const { return _bucks; }
    void SetBucks(int value);
    KvAction<int> OnBucksChange;
    int Coin() const { return _coin; }
    void SetCoin(int value);
    KvAction<int> OnCoinChange;
    int DeckNor() const { return _deckNor; }
    void SetDeckNor(int value);
    KvAction<int> OnDeckNorChange;
    int DeckPrm() const { return _deckPrm; }
    void SetDeckPrm(int value);
    KvAction<int> OnDeckPrmChange;
    int Joker() const { return _joker; }
    void SetJoker(int value);
    KvAction<int> OnJokerChange;
    int VsFree() const { return _vsFree; }
    void SetVsFree(int value);
    KvAction<int> OnVsFreeChange;

    // 0-based. Writing clamps to 0..15 and fires (stored level, value as passed - previous level).
    int Level() const { return _level; }
    void SetLevel(int value);
    KvAction<int, int> OnLevelChange;
    // Experience towards the next level. Writing may gain several levels at once (OnLevelChange
    // fires first, then OnExpChange); at the top level experience stays 0.
    int Exp() const { return _exp; }
    void SetExp(int value);
    KvAction<int> OnExpChange;

    std::optional<PlayerStat> playerStat;
    std::optional<MissionDailyData> missionDailyData;
    int32_t deckNormalRandomSeed = 0;  // 0: not chosen yet (DataInit draws all three)
    int32_t deckPremiumRandomSeed = 0;
    int32_t randomBallCardRandomSeed = 0;  // drawn with the others, kept for random ball cards

    double LastRewardAdBucksTime() const { return _lastRewardAdBucksTime; }
    void SetLastRewardAdBucksTime(double value);
    KvAction<double> OnLastRewardAdBucksTimeChange;

    std::optional<DailyRandomCardData> dailyRandomCardData;
    std::optional<GameRecordData> freekickRecord;
    std::optional<GameRecordData> dribbleRecord;
    float totalPlayTime = 0;                                            // seconds, reported with cloud saves
    std::optional<std::vector<std::string>> equippedItemList;           // at most one per item type
    std::optional<std::vector<std::string>> purchasedItemList;          // each id at most once
    std::optional<std::map<std::string, ItemUpgradeInfo>> upgradeDict;  // owned items with stats
    std::optional<std::map<std::string, GuardedInt>> flag;              // keys scrambled, see GetFlag

    // The record of a mode; null for another value or while it is missing.
    GameRecordData* GetGameRecordData(KvGameMode gameMode);
    // The first equipped id whose catalog item has that type.
    std::optional<std::string> GetEquippedItemOf(ItemType itemType) const;
    ItemStatic* GetEquippedItemStaticOf(ItemType itemType) const;
    // Takes off whatever of the item's type is worn and puts the item on.
    void EquipItem(const ItemStatic& item);

    // Named integers kept with the profile; -1 for a name never set. The names are scrambled in the
    // map (and so in the save file).
    int GetFlag(const std::string& id);
    void SetFlag(const std::string& id, int num);

    // Whether the profile can pay `cost`: currencies by balance, free always, other types never.
    bool IsExistCost(const KvCost& cost) const;
    // Pays `cost` when it can (firing the currency's event); false changes nothing.
    bool ConsumeCost(const KvCost& cost);
    // Credits a currency (a negative amount lowers it, never below 0); other types change nothing.
    void AddCost(const KvCost* cost);
    void AddCost(const KvCost& cost) { AddCost(cost.type, cost.amount); }
    void AddCost(KvCostType type, int amount);

    // The balance of a currency type (0 to 5); 0 for any other type.
    int GetCurrency(KvCostType type) const;
    // Writes a currency through its property; other types change nothing.
    void SetCurrency(KvCostType type, int value);

    // Completes the profile after a load: missing lists and records, the deck seeds, the default
    // items (every character owned, one of each slot worn), upgrade records for owned balls, the
    // daily missions and card offers. Needs the item catalog's lists and the mission manager.
    void DataInit();

    // The items every profile owns, in the order DataInit grants them.
    static const std::vector<std::string>& DefaultItemIds();

  private:
    friend struct serial::Describe<UserData>;
    GuardedInt _bucks;
    GuardedInt _coin;
    GuardedInt _deckNor;
    GuardedInt _deckPrm;
    GuardedInt _joker;
    GuardedInt _vsFree;
    GuardedInt _level;
    GuardedInt _exp;
    double _lastRewardAdBucksTime = 0;
};
