/*
 * Converts one daily mission between its JSON object and MissionDailyEntity. Read() checks the
 * shape and the keys before it reads values, and Write() puts out the same keys that Read()
 * accepts.
 */
#include "game/catalog/MissionDailyEntity.h"

#include "game/core/KvCostCodec.h"
#include "platform/engine/FieldCodec.h"

namespace engine {

void FieldCodec<MissionDailyEntity>::Read(MissionDailyEntity& out, const nlohmann::json& j,
                                          LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a mission {\"id\": ..., \"goal\": ..., \"reward\": ...}");
    // Must come before the lookups below, because operator[] on a const json object has no defined
    // result for an absent key.
    for (const char* key : {"id", "goal", "reward"})
        if (!j.contains(key)) ctx.Fail(std::string("a mission needs \"") + key + "\"");
    // A misspelt optional key, such as "gamemode", would otherwise go unnoticed and leave the
    // mission on Freekick.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "id" && it.key() != "goal" && it.key() != "reward" && it.key() != "gameMode")
            ctx.Fail("unknown key '" + it.key() + "' in a mission");
    // Read into a local first, so `out` keeps its old value if a field codec throws.
    MissionDailyEntity m;
    FieldCodec<std::string>::Read(m.id, j["id"], ctx);
    if (m.id.empty()) ctx.Fail("a mission id must not be empty");
    FieldCodec<int32_t>::Read(m.goal, j["goal"], ctx);
    FieldCodec<KvCost>::Read(m.reward, j["reward"], ctx);
    if (j.contains("gameMode")) FieldCodec<KvGameMode>::Read(m.gameMode, j["gameMode"], ctx);
    out = std::move(m);
}

nlohmann::json FieldCodec<MissionDailyEntity>::Write(const MissionDailyEntity& v, SaveContext& ctx) {
    // The mode is written even when it is the default; its spellings must match the
    // EnumNames<KvGameMode> table.
    return {{"id", v.id},
            {"goal", v.goal},
            {"reward", FieldCodec<KvCost>::Write(v.reward, ctx)},
            {"gameMode", v.gameMode == KvGameMode::Freekick ? "Freekick" : "Dribble"}};
}

}  // namespace engine
