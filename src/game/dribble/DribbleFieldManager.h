#pragma once
// The dribble course: a ring of 14 floor tiles made from the template "field001", and the rows of
// blocks laid on the tiles that jump to the front of the ring. Rows come from the registered block
// patterns (BlockPatternData); the harder levels become possible as the stage score rises.
//
// In Single and Mission styles a stage has a fixed number of scoring rows (`passCount`, taken at
// every reset); after the last one a tile stays empty, the next carries the shoot line and the ones
// after it stay empty. In Vs style rows never stop.
#include <optional>
#include <string>
#include <vector>

#include "game/dribble/BlockPatternData.h"
#include "game/dribble/BlockPatternOption.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateRef.h"

class FieldAtVisibleOff;

class DribbleFieldManager : public engine::Component {
  public:
    static constexpr int kFieldCount = 14;
    static constexpr const char* kFieldTemplate = "field001";
    static constexpr int kScorePerLevel = 5;  // stage score per step of the level cap

    std::string poolName = "block";                            // the object pool blocks are spawned into
    std::vector<engine::Handle<FieldAtVisibleOff>> fieldList;  // in order of id
    BlockPatternData::EntryPtr patternData;                    // the pattern being laid out
    // The rows of patternData still to lay out. The head of the queue is the back: rows are taken
    // last row first.
    std::vector<BlockPatternOption> patternList;
    int passCount = 0;  // Single and Mission: scoring rows still to lay out; below 0 after the last
    engine::Handle<engine::GameObject> goalObj;  // a goal belonging to the current run; reset destroys it

    // Builds the ring of tiles and publishes the course as GameData::dribbleFieldObj.
    void Awake() override;

    // Start of a run: an empty queue, the stage's row count, every tile back in its start place.
    void FieldReset();
    // A tile has just moved to the front: lays out its row while the match is in play.
    void CallPattern(int id, const engine::Vec3& position);
    // Lays out the next row on tile `id`, drawing a new pattern when the queue is empty.
    void MakePattern(int id, const engine::Vec3& position);
    // A random pattern of a random level from 0 to `lev`; null when that level has none.
    BlockPatternData::EntryPtr GetBlockListAtLevel(int lev);
    // Lays out the row at the head of the queue on tile `id` and removes it from the queue; true when
    // at least one block was placed (the tile's row line is then shown).
    bool CreateBlock(int id, const engine::Vec3& position);
    // Spawns the block template of kind `id` ("block001" for 0) into the pool at
    // (position.x + x * xdis, position.y, position.z - y * ydis); null when there is no such template.
    engine::GameObject* MakeBlock(int id, const engine::Vec3& position, int x, int y, float xdis, float ydis);

    // The level cap for the current stage score: one more level every 5 rows, at most 4.
    static int CurrentLevelCap();
    // The name of the block template of kind `type`.
    static std::string BlockTemplateName(int type);

  private:
    void BuildFields();
    const engine::TemplateRef* BlockTemplate(int type);

    // Block templates by kind, looked up once each.
    std::vector<std::optional<engine::TemplateRef>> _blockTemplates;
};
