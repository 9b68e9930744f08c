/*
 * Builds the ring of floor tiles, then lays one row of blocks on a tile per call. CallPattern
 * hands on to MakePattern, which refills an empty queue from a randomly drawn pattern; CreateBlock
 * then takes a row off the queue, spawns its blocks through MakeBlock and shows the tile's row
 * line. patternData and patternList belong together: the rows come from the list, their spacing
 * from the pattern. Awake has to run first, since it fills the tile list that later calls index by
 * id.
 */
#include "game/dribble/DribbleFieldManager.h"

#include <algorithm>
#include <cstdio>

#include "game/core/PoolUtility.h"
#include "game/core/PrefabProvider.h"
#include "game/dribble/DribbleFieldRenderer.h"
#include "game/dribble/DribbleScoreCounter.h"
#include "game/dribble/FieldAtVisibleOff.h"
#include "game/match/GameData.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

void DribbleFieldManager::Awake() {
    DribbleFieldRenderer* dressing = DribbleFieldRenderer::Instance();
    // Instance() is null until the renderer's own Awake has run, so the scene is searched as well.
    if (!dressing) dressing = engine::Engine::Current().FindObjectOfType<DribbleFieldRenderer>(true);
    if (dressing && dressing->goalObj) dressing->goalObj->SetActive(false);

    BlockPatternData::MakeList();
    patternList.clear();
    GameData::dribbleFieldObj.Reset(gameObject());
    passCount = GameData::GetDribbleStagePassPoint(true);
    BuildFields();
}

// Without the prefab provider or the tile template the list stays empty, and the methods that use
// tiles then skip them.
void DribbleFieldManager::BuildFields() {
    fieldList.clear();
    PrefabProvider* prefabs = PrefabProvider::Instance();
    const auto templ = prefabs ? prefabs->GetPrefabObject(kFieldTemplate) : std::nullopt;
    if (!templ) return;
    fieldList.reserve(kFieldCount);
    for (int i = 0; i < kFieldCount; ++i) {
        engine::GameObject* go = engine::Content::Instantiate(*templ, transform());
        engine::Transform* t = go->transform();
        t->SetLocalPosition(engine::Vec3(0));
        // A tile's y scale is its length, and the step runs along the tile's own y axis, so its
        // rotation decides the direction. With a scale of 2, tile 3 starts 6 units along.
        t->Translate(engine::Vec3(0, static_cast<float>(i) * t->LocalScale().y, 0), engine::Space::Self);
        FieldAtVisibleOff* field = go->GetComponent<FieldAtVisibleOff>();
        if (!field) {
            engine::Engine::Current().DestroyImmediate(go);
            break;
        }
        // The id equals the index in fieldList; MakePattern and CreateBlock find the tile by it.
        field->id = i;
        // The tile woke while still at the manager's origin.
        field->backupPosition = t->Position();
        fieldList.emplace_back(field);
    }
    if (fieldList.empty()) return;
    const float length = fieldList.front()->transform()->LocalScale().y;
    for (auto& field : fieldList) {
        field->parentObj.Reset(this);
        // One jump covers the whole ring: 14 tiles of length 2 give 28.
        field->moveDis = length * static_cast<float>(kFieldCount);
    }
}

void DribbleFieldManager::FieldReset() {
    // Emptying the queue is enough to drop the old pattern: the next MakePattern draws again and
    // replaces patternData.
    patternList.clear();
    passCount = GameData::GetDribbleStagePassPoint(true);
    for (auto& field : fieldList)
        if (field) field->FieldReset(false);
    if (goalObj) {
        engine::Engine::Current().Destroy(goalObj.Get());
        goalObj.Reset();
    }
}

void DribbleFieldManager::CallPattern(int id, const engine::Vec3& position) {
    if (GameData::gameProgress != KvGameProgress::Play) return;
    // Lane 0 sits half a unit below the given x. With an interval of 0.5, three lanes land at
    // -0.5, 0 and +0.5 around it.
    MakePattern(id, position - engine::Vec3(0.5f, 0, 0));
}

int DribbleFieldManager::CurrentLevelCap() {
    // Integer division: a score of 12 gives level 2. The clamp keeps high scores on the last
    // level.
    return std::clamp(GameData::CurrentStageScore() / kScorePerLevel, 0, BlockPatternData::kLevelCount - 1);
}

// From passCount 1, successive calls place a row (0), leave a tile empty (-1), show the shoot line
// (-2), then leave tiles empty.
void DribbleFieldManager::MakePattern(int id, const engine::Vec3& position) {
    if (patternList.empty()) {
        patternData = GetBlockListAtLevel(CurrentLevelCap());
        // Copied, because CreateBlock pops rows and the pattern itself must stay whole.
        if (patternData) patternList.assign(patternData->pattern.begin(), patternData->pattern.end());
    }
    if (GameData::currentGameStyle == KvGameStyle::Vs) {
        CreateBlock(id, position);
        return;
    }
    if (passCount >= 1) {
        // A row that placed no block is not counted, so the run still gets its full number of
        // scoring rows.
        if (CreateBlock(id, position)) --passCount;
        return;
    }
    --passCount;
    if (passCount == -2 && id >= 0 && id < static_cast<int>(fieldList.size()))
        if (FieldAtVisibleOff* field = fieldList[static_cast<size_t>(id)].Get())
            field->ShowCollider(0, DribbleScoreCounter::kShootLine);
}

BlockPatternData::EntryPtr DribbleFieldManager::GetBlockListAtLevel(int lev) {
    lev = std::clamp(lev, 0, BlockPatternData::kLevelCount - 1);
    // The upper bound is exclusive: level 2 draws from 0, 1 or 2. An empty level gives null
    // without trying another.
    const auto& list = BlockPatternData::List(engine::Random::Range(0, lev + 1));
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

bool DribbleFieldManager::CreateBlock(int id, const engine::Vec3& position) {
    if (patternList.empty() || !patternData) return false;
    // A reference into the queue: it must not be used after the pop_back below.
    const BlockPatternOption& row = patternList.back();
    const engine::Vec3 start(position.x + row.correction, position.y, position.z);
    bool placed = false;
    for (size_t i = 0; i < row.position.size(); ++i)
        if (row.position[i] && MakeBlock(row.type, start, static_cast<int>(i), 0, patternData->interval.x,
                                         patternData->interval.y))
            placed = true;
    // Removed even when nothing was placed, so a row with no usable template cannot hold up the
    // queue.
    patternList.pop_back();
    if (placed && id >= 0 && id < static_cast<int>(fieldList.size()))
        if (FieldAtVisibleOff* field = fieldList[static_cast<size_t>(id)].Get())
            field->ShowCollider(0, DribbleScoreCounter::kRowLine);
    return placed;
}

std::string DribbleFieldManager::BlockTemplateName(int type) {
    char name[24];
    std::snprintf(name, sizeof name, "block%03d", type + 1);
    return name;
}

// Failed lookups are not kept, so they are tried again next time. The pointer leads into the
// vector and holds only until a higher kind makes it grow.
const engine::TemplateRef* DribbleFieldManager::BlockTemplate(int type) {
    if (type < 0) return nullptr;
    const auto index = static_cast<size_t>(type);
    if (index < _blockTemplates.size() && _blockTemplates[index]) return &*_blockTemplates[index];
    PrefabProvider* prefabs = PrefabProvider::Instance();
    if (!prefabs) return nullptr;
    auto templ = prefabs->GetPrefabObject(BlockTemplateName(type));
    if (!templ) return nullptr;
    if (_blockTemplates.size() <= index) _blockTemplates.resize(index + 1);
    _blockTemplates[index] = std::move(templ);
    return &*_blockTemplates[index];
}

engine::GameObject* DribbleFieldManager::MakeBlock(int id, const engine::Vec3& position, int x, int y,
                                                   float xdis, float ydis) {
    const engine::TemplateRef* templ = BlockTemplate(id);
    if (!templ) return nullptr;
    const engine::Vec3 at(position.x + static_cast<float>(x) * xdis, position.y,
                          position.z - static_cast<float>(y) * ydis);
    // The quaternion takes w first, so this is no rotation.
    return PoolUtility::Spawn(poolName, pool::SpawnSource(*templ), at, engine::Quat(1, 0, 0, 0));
}
