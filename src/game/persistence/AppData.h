#pragma once
// The designer's application data: the shop prices of decks and daily cards, the font settings per
// language and the player's experience curve. The values are authored on the AppData object of the
// start scene (content/scenes/start.json).
#include <string>
#include <vector>

#include "game/persistence/AppDataCost.h"
#include "game/persistence/LocalData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AppData : public engine::Component {
  public:
    static AppData* Instance() { return _instance.Get(); }

    std::vector<LocalData> localData;
    KvCost deckNormalCost;
    KvCost deckPremiumCost;
    KvCost randomDailyCardCost;         // one daily card offer
    KvCost randomDailyCardRefreshCost;  // a new set of daily offers

    // The first AppData wins; a later one removes its own object.
    void Awake() override;
    void OnDestroy() override;

    // The first entry for `localCode`, or null.
    const LocalData* GetLocalData(const std::string& localCode) const;

    // Player experience needed to go from level `targetLevel` (0-based) to the next one.
    static int GetRequireExpForLevel(int targetLevel);

  private:
    static inline engine::Handle<AppData> _instance;
};
