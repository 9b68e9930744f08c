#pragma once
// LeagueStatic: one rung of a mode's versus ladder, set up by the designer on a hidden template
// object of the start scene. Template names fix the ladder order: a league's number within its mode
// is its index in that mode's list, which is sorted by name. Registration, hiding and MakeList()
// work as for items.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/CatalogTable.h"
#include "game/catalog/KvGameMode.h"
#include "platform/engine/Component.h"

class LeagueStatic : public engine::Component {
  public:
    KvGameMode gameMode = KvGameMode::Freekick;
    std::string leagueName;        // localisation key of the name
    int32_t limitLevel = 0;        // lowest 0-based player level allowed in
    int32_t gameFee = 0;           // entry fee in coins; a win pays twice this
    std::string leagueSprite;      // emblem sprite name (kept for the designer)
    std::string leagueSpritePath;  // emblem sprite path shown on the league panel
    std::string sceneName;         // stadium scene loaded additively behind the match

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static inline std::optional<CatalogTable<LeagueStatic>> dict;
    static inline std::vector<LeagueStatic*> list;  // every league, by name
    static inline std::vector<LeagueStatic*> listFreekick;
    static inline std::vector<LeagueStatic*> listDribble;

    static void MakeList();
    // The free-kick ladder for Freekick, the dribble ladder for any other value.
    static const std::vector<LeagueStatic*>& GetLeagueList(KvGameMode gameMode);
    // The league at `leagueNum` of the mode's ladder; null outside it.
    static LeagueStatic* GetLeagueStatic(KvGameMode gameMode, int leagueNum);
    static void ResetCatalog();
};
