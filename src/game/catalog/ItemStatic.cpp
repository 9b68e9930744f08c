/*
 * Keeps the item catalog in two stages: Awake enters each template in `dict`, and MakeList later
 * copies the pointers into `list` and the per-type lists. Find reads `dict` and sees an item as
 * soon as it is registered, while the lists gain it only at the next MakeList. OnDestroy takes a
 * template out of both stages. None of these containers owns the templates.
 */
#include "game/catalog/ItemStatic.h"

#include <algorithm>

#include "game/persistence/StartFlag.h"
#include "platform/engine/Random.h"

namespace {

std::vector<ItemStatic*>* MutableList(ItemType type) {
    switch (type) {
        case ItemType::Character:
            return &ItemStatic::listCharacter;
        case ItemType::Hair:
            return &ItemStatic::listHair;
        case ItemType::UniformUp:
            return &ItemStatic::listUniformUp;
        case ItemType::UniformDown:
            return &ItemStatic::listUniformDown;
        case ItemType::Socks:
            return &ItemStatic::listSocks;
        case ItemType::Shoes:
            return &ItemStatic::listShoes;
        case ItemType::Ball:
            return &ItemStatic::listBall;
    }
    return nullptr;
}

// The loops over this array dereference MutableList's result unchecked, so each type here needs a
// case in that switch. A type left out here would never have its list built or cleared.
constexpr ItemType kTypes[] = {ItemType::Character,   ItemType::Hair,  ItemType::UniformUp,
                               ItemType::UniformDown, ItemType::Socks, ItemType::Shoes,
                               ItemType::Ball};

}  // namespace

void ItemStatic::Awake() {
    if (!StartFlag::isStart()) return;
    if (!dict) dict.emplace();
    dict->Add(Name(), this);
}

void ItemStatic::OnEnable() {
    gameObject()->SetActive(false);
}

void ItemStatic::OnDestroy() {
    // Remove fails for a template that never got into `dict`, such as a second one with the same
    // id. The lists are built from `dict` alone, so they cannot hold it either.
    if (!dict || !dict->Remove(this)) return;
    std::erase(list, this);
    for (ItemType t : kTypes) std::erase(*MutableList(t), this);
}

void ItemStatic::MakeList() {
    if (!dict) return;
    list = dict->SortedByName([](const ItemStatic&) { return true; });
    // Each assignment replaces the old list, so calling MakeList again leaves no duplicates.
    for (ItemType t : kTypes)
        *MutableList(t) = dict->SortedByName([t](const ItemStatic& item) { return item.itemType == t; });
}

const std::vector<ItemStatic*>* ItemStatic::GetList(ItemType itemType) {
    return MutableList(itemType);
}

ItemStatic* ItemStatic::Find(const std::string& id) {
    return dict ? dict->Find(id) : nullptr;
}

std::vector<std::string> ItemStatic::GetRandomSelectedList(const std::vector<ItemStatic*>& items, int num) {
    std::vector<std::string> pool;
    pool.reserve(items.size());
    for (const ItemStatic* item : items) pool.push_back(item->Id());
    const int n = static_cast<int>(pool.size());
    const int k = std::min(num, n);
    std::vector<std::string> picked;
    if (k <= 0) return picked;
    picked.reserve(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        // The range shrinks with the pool, which loses each picked id: 3 picks out of 5 draw from
        // 5, 4 and then 3 ids. The erase below keeps the rest in order; filling the gap with the
        // last id would change what a seed picks.
        const int index = engine::Random::Range(0, n - i);
        picked.push_back(std::move(pool[static_cast<size_t>(index)]));
        pool.erase(pool.begin() + index);
    }
    return picked;
}

void ItemStatic::ResetCatalog() {
    dict.reset();
    // With `dict` gone OnDestroy returns early, so the lists must be emptied here or they would
    // keep pointers to destroyed templates.
    list.clear();
    for (ItemType t : kTypes) MutableList(t)->clear();
}

namespace engine {
const std::vector<std::pair<std::string, ItemType>>* EnumNames<ItemType>::Get() {
    static const std::vector<std::pair<std::string, ItemType>> names = {
        {"Character", ItemType::Character},
        {"Hair", ItemType::Hair},
        {"UniformUp", ItemType::UniformUp},
        {"UniformDown", ItemType::UniformDown},
        {"Socks", ItemType::Socks},
        {"Shoes", ItemType::Shoes},
        {"Ball", ItemType::Ball}};
    return &names;
}
}  // namespace engine
