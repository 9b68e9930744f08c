/*
 * Collects patterns from waking scene components into a static map, from which the level lists are
 * derived. Registering only marks the lists stale and List rebuilds them on the next request, so a
 * run of registrations costs one rebuild. Map and lists share immutable entries by pointer. The
 * codec saves such a pointer as its id and looks it up in the map on reading, so a pattern must be
 * registered before a field that names it is read.
 */
#include "game/dribble/BlockPatternData.h"

#include "platform/engine/FieldCodec.h"

void BlockPatternData::Awake() {
    Register(ToEntry());
}

bool BlockPatternData::Register(const Entry& entry) {
    if (dict.count(entry.id)) return false;
    dict.emplace(entry.id, std::make_shared<const Entry>(entry));
    _listsStale = true;
    return true;
}

void BlockPatternData::MakeList() {
    // A pattern with a level outside 0 to 4 remains in dict and can be found by id, but enters no
    // list.
    std::vector<EntryPtr>* lists[kLevelCount] = {&list0, &list1, &list2, &list3, &list4};
    for (auto* l : lists) l->clear();
    // The map is ordered by id, so each list comes out ordered by id as well.
    for (const auto& [key, entry] : dict)
        if (entry->level >= 0 && entry->level < kLevelCount) lists[entry->level]->push_back(entry);
    _listsStale = false;
}

const std::vector<BlockPatternData::EntryPtr>& BlockPatternData::List(int lev) {
    static const std::vector<EntryPtr> none;
    if (_listsStale) MakeList();
    switch (lev) {
        case 0:
            return list0;
        case 1:
            return list1;
        case 2:
            return list2;
        case 3:
            return list3;
        case 4:
            return list4;
        default:
            return none;
    }
}

void BlockPatternData::ClearRegistry() {
    dict.clear();
    // Rebuilding from the empty map makes the lists drop their shared pointers too.
    MakeList();
}

BlockPatternData::Entry BlockPatternData::ToEntry() const {
    return Entry{id, level, interval, row, column, pattern};
}

namespace engine {

void FieldCodec<BlockPatternData::EntryPtr>::Read(BlockPatternData::EntryPtr& out, const nlohmann::json& j,
                                                  LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a pattern id");
    const std::string key = j.get<std::string>();
    if (key.empty()) {
        out.reset();
        return;
    }
    auto it = BlockPatternData::dict.find(key);
    if (it == BlockPatternData::dict.end()) ctx.Fail("no block pattern '" + key + "' is registered");
    out = it->second;
}

nlohmann::json FieldCodec<BlockPatternData::EntryPtr>::Write(const BlockPatternData::EntryPtr& v,
                                                             SaveContext&) {
    if (!v) return nullptr;
    return v->id;
}

}  // namespace engine
