/*
 * Registers league templates by name and derives name-sorted ladders from them. Awake() adds to
 * the table, MakeList() rebuilds the lists from it, and the lookups read only the lists, so a
 * league registered later is not found until MakeList() runs again.
 */
#include "game/catalog/LeagueStatic.h"

#include "game/persistence/StartFlag.h"

void LeagueStatic::Awake() {
    if (!StartFlag::isStart()) return;
    if (!dict) dict.emplace();
    dict->Add(Name(), this);
}

void LeagueStatic::OnEnable() {
    gameObject()->SetActive(false);
}

void LeagueStatic::OnDestroy() {
    if (!dict || !dict->Remove(this)) return;
    // The lists hold plain pointers, so a destroyed league must leave them as well. Erasing keeps
    // the order, and the leagues behind it move down one number.
    std::erase(list, this);
    std::erase(listFreekick, this);
    std::erase(listDribble, this);
}

void LeagueStatic::MakeList() {
    if (!dict) return;
    list = dict->SortedByName([](const LeagueStatic&) { return true; });
    listFreekick =
        dict->SortedByName([](const LeagueStatic& l) { return l.gameMode == KvGameMode::Freekick; });
    listDribble = dict->SortedByName([](const LeagueStatic& l) { return l.gameMode == KvGameMode::Dribble; });
}

const std::vector<LeagueStatic*>& LeagueStatic::GetLeagueList(KvGameMode gameMode) {
    return gameMode == KvGameMode::Freekick ? listFreekick : listDribble;
}

LeagueStatic* LeagueStatic::GetLeagueStatic(KvGameMode gameMode, int leagueNum) {
    const auto& leagues = GetLeagueList(gameMode);
    if (leagueNum < 0 || static_cast<size_t>(leagueNum) >= leagues.size()) return nullptr;
    return leagues[static_cast<size_t>(leagueNum)];
}

void LeagueStatic::ResetCatalog() {
    dict.reset();
    list.clear();
    listFreekick.clear();
    listDribble.clear();
}
