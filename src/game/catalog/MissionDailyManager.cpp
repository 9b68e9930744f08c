/*
 * Holds the single and chained mission tables behind one instance and fills them from JSON.
 * Awake() claims the instance and then loads the file, if a path is set. LoadTable() collects and
 * checks everything in local vectors and replaces the members last, so a load that throws leaves
 * the earlier tables in place.
 */
#include "game/catalog/MissionDailyManager.h"

#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/Resources.h"

void MissionDailyManager::Awake() {
    if (Instance()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    if (!tablePath.empty()) LoadTable(*engine::Resources::LoadJson(tablePath), tablePath);
}

void MissionDailyManager::OnDestroy() {
    // A duplicate turned away by Awake() was never the instance, so its end must not clear the
    // handle of the first manager.
    if (Instance() == this) _instance.Reset();
}

// The pointer leads into a table vector and is good only until LoadTable() replaces the tables.
const MissionDailyEntity* MissionDailyManager::GetMission(const std::string& id) const {
    for (const auto& m : singleMission)
        if (m.id == id) return &m;
    for (const auto& m : chainedMission)
        if (m.id == id) return &m;
    return nullptr;
}

void MissionDailyManager::LoadTable(const nlohmann::json& table, const std::string& file) {
    engine::LoadContext ctx;
    ctx.where = {file, Name(), "MissionDailyManager", ""};
    if (!table.is_object()) ctx.Fail("a mission table must be a JSON object");
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.key() != "singleMission" && it.key() != "chainedMission")
            ctx.Fail("unknown key '" + it.key() + "'");
    std::vector<MissionDailyEntity> single, chained;
    for (auto [key, out] : {std::pair{"singleMission", &single}, std::pair{"chainedMission", &chained}}) {
        // Set before reading, so that an error names the table it came from.
        ctx.where.field = key;
        // A table left out of the file comes out empty and still replaces the earlier one.
        if (table.contains(key))
            engine::FieldCodec<std::vector<MissionDailyEntity>>::Read(*out, table[key], ctx);
    }
    // Progress is looked up by id, single table first: a repeated id would make the second
    // mission unreachable and credit the first twice.
    std::set<std::string> seen;
    // One set spans both lists, so an id used in the single table and again in the chained one is
    // caught at the chained entry, and the error names that table.
    for (const auto* list : {&single, &chained})
        for (const auto& m : *list)
            if (!seen.insert(m.id).second) {
                ctx.where.field = list == &single ? "singleMission" : "chainedMission";
                ctx.Fail("mission id '" + m.id + "' is used twice");
            }
    singleMission = std::move(single);
    chainedMission = std::move(chained);
}
