#pragma once
// One daily mission as the designer defines it in the mission table (content/catalog/missions.json).
// Ids are unique over the single and the chained table. A reward of type free pays nothing.
#include <cstdint>
#include <string>

#include "game/catalog/KvGameMode.h"
#include "game/core/KvCost.h"
#include "platform/engine/FieldCodecFwd.h"

class MissionDailyEntity {
  public:
    std::string id;
    int32_t goal = 0;  // steps that complete the mission
    KvCost reward;
    // The mode a chained mission match is played in; single missions count ordinary matches and
    // carry it only for the screens.
    KvGameMode gameMode = KvGameMode::Freekick;

    int32_t GetGoal() const { return goal; }
    const KvCost& GetReward() const { return reward; }
};

// In content: {"id": "...", "goal": 300, "reward": {"type": "coin", "amount": 300},
// "gameMode": "Freekick"}; gameMode may be left out.
namespace engine {
template <>
struct FieldCodec<MissionDailyEntity> {
    static const char* Name() { return "MissionDailyEntity"; }
    static void Read(MissionDailyEntity& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const MissionDailyEntity& v, SaveContext& ctx);
};
}  // namespace engine
