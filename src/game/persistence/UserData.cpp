/*
 * Implements the profile's setters and lookups. The currency setters share one helper that stores
 * and then notifies, and SetExp turns experience into levels by way of SetLevel. Worn items are
 * kept as plain ids, and the slot of each is looked up in the item catalog.
 */
#include "game/persistence/UserData.h"

#include <algorithm>

#include "game/core/ScrambleText.h"
#include "game/persistence/ExperienceCurve.h"

namespace {

void StoreCurrency(GuardedInt& field, KvAction<int>& event, int value) {
    // Listeners receive the value after the floor: setting -5 stores and reports 0.
    field = std::max(value, 0);
    event.doAction(field);
}

}  // namespace

void UserData::SetBucks(int value) {
    StoreCurrency(_bucks, OnBucksChange, value);
}
void UserData::SetCoin(int value) {
    StoreCurrency(_coin, OnCoinChange, value);
}
void UserData::SetDeckNor(int value) {
    StoreCurrency(_deckNor, OnDeckNorChange, value);
}
void UserData::SetDeckPrm(int value) {
    StoreCurrency(_deckPrm, OnDeckPrmChange, value);
}
void UserData::SetJoker(int value) {
    StoreCurrency(_joker, OnJokerChange, value);
}
void UserData::SetVsFree(int value) {
    StoreCurrency(_vsFree, OnVsFreeChange, value);
}

void UserData::SetLevel(int value) {
    const int previous = _level;
    _level = std::clamp(value, 0, kTopLevel);
    // The difference is of the value as asked, so a screen sees how far a write overshot the top.
    const auto gained = static_cast<int>(static_cast<int64_t>(value) - previous);
    // From level 14, a value of 17 stores 15 and reports a gain of 3.
    OnLevelChange.doAction(_level, gained);
}

void UserData::SetExp(int value) {
    _exp = Level() < kTopLevel ? std::max(value, 0) : 0;
    if (Exp() >= ExperienceCurve::PlayerRequireExpForLevel(Level())) {
        int level = Level();
        int rest = Exp();
        // Each pass pays for one level and carries the remainder on. If the next two levels cost
        // 100 and 150 and the one after more than 20, an experience of 270 gains two levels and
        // leaves 20.
        do {
            rest -= ExperienceCurve::PlayerRequireExpForLevel(level);
            ++level;
        } while (rest >= ExperienceCurve::PlayerRequireExpForLevel(level));
        // Reaching the top level discards the remainder. The experience is stored before SetLevel
        // fires its event, so a level listener that reads Exp() already sees the new value.
        _exp = level > kTopLevel - 1 ? 0 : rest;
        SetLevel(std::min(level, kTopLevel));
    }
    OnExpChange.doAction(_exp);
}

void UserData::SetLastRewardAdBucksTime(double value) {
    _lastRewardAdBucksTime = value;
    OnLastRewardAdBucksTimeChange.doAction(_lastRewardAdBucksTime);
}

GameRecordData* UserData::GetGameRecordData(KvGameMode gameMode) {
    switch (gameMode) {
        case KvGameMode::Freekick:
            return freekickRecord ? &*freekickRecord : nullptr;
        case KvGameMode::Dribble:
            return dribbleRecord ? &*dribbleRecord : nullptr;
    }
    return nullptr;
}

std::optional<std::string> UserData::GetEquippedItemOf(ItemType itemType) const {
    if (!equippedItemList) return std::nullopt;
    for (const std::string& id : *equippedItemList)
        if (const ItemStatic* item = ItemStatic::Find(id); item && item->itemType == itemType) return id;
    return std::nullopt;
}

ItemStatic* UserData::GetEquippedItemStaticOf(ItemType itemType) const {
    const auto id = GetEquippedItemOf(itemType);
    return id ? ItemStatic::Find(*id) : nullptr;
}

void UserData::EquipItem(const ItemStatic& item) {
    if (!equippedItemList) equippedItemList.emplace();
    // The lookup returns its own copy of the id, so erasing from the list cannot invalidate the
    // value being compared. Only the first item of the type is found, which is enough while the
    // list holds one per type.
    if (const auto worn = GetEquippedItemOf(item.itemType)) std::erase(*equippedItemList, *worn);
    equippedItemList->push_back(item.Id());
}

// Not const, because a missing map is created here. A stored -1 looks the same as a name never
// set.
int UserData::GetFlag(const std::string& id) {
    if (!flag) flag.emplace();
    const auto it = flag->find(kv::ScrambleText(id));
    return it == flag->end() ? -1 : static_cast<int>(it->second);
}

void UserData::SetFlag(const std::string& id, int num) {
    if (!flag) flag.emplace();
    (*flag)[kv::ScrambleText(id)] = num;
}
