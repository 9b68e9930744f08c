#pragma once
// The designer's daily mission tables, held by one component of the start scene. The tables are
// content: `tablePath` names a JSON file {"singleMission": [...], "chainedMission": [...]} of
// MissionDailyEntity entries (chained ones in play order), read when the component is created.
#include <string>
#include <vector>

#include "game/catalog/MissionDailyEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class MissionDailyManager : public engine::Component {
  public:
    static MissionDailyManager* Instance() { return _instance.Get(); }

    std::string tablePath;  // content path of the mission tables
    std::vector<MissionDailyEntity> singleMission;
    std::vector<MissionDailyEntity> chainedMission;

    // The first manager wins and reads its tables; a later one removes its own object. A broken
    // table is a ContentError naming the file and the object.
    void Awake() override;
    void OnDestroy() override;

    // The definition with that id, single table first; null if absent.
    const MissionDailyEntity* GetMission(const std::string& id) const;

    // Replaces both tables with those of `table`; `file` names the source in error messages.
    // Throws engine::ContentError for a malformed table or an id used twice.
    void LoadTable(const nlohmann::json& table, const std::string& file);

  private:
    static inline engine::Handle<MissionDailyManager> _instance;
};
