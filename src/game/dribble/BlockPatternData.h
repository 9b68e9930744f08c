#pragma once
// An authored block pattern (a component on an object of the dribble scene), and the process-wide
// registry of every pattern seen so far, by id and by difficulty level.
//
// The registry keeps its own copy of each pattern: the course goes on drawing from it after the
// scene object that brought the pattern has gone. The first pattern registered under an id wins;
// later ones with the same id are ignored.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/dribble/BlockPatternOption.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Math.h"

class BlockPatternData : public engine::Component {
  public:
    static constexpr int kLevelCount = 5;  // levels 0 to 4

    // What the registry holds of a pattern.
    struct Entry {
        std::string id;
        int level = 0;
        engine::Vec2 interval{0};                 // lane spacing (x) and row spacing (y), world units
        int row = 0, column = 0;                  // authored size; the course does not read it
        std::vector<BlockPatternOption> pattern;  // rows, first to last
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    std::string id;
    int level = 0;
    engine::Vec2 interval{0};
    int row = 0, column = 0;
    std::vector<BlockPatternOption> pattern;

    static inline std::map<std::string, EntryPtr> dict;
    static inline std::vector<EntryPtr> list0, list1, list2, list3, list4;

    // Registers this pattern.
    void Awake() override;

    // Adds a copy of `entry` under its id unless the id is taken; true when it was added.
    static bool Register(const Entry& entry);
    // Rebuilds list0..list4 from dict: the patterns of each level, ordered by id.
    static void MakeList();
    // The list of a level (an empty one outside 0 to 4). Lists are rebuilt first when a pattern was
    // registered since the last MakeList, so the order in which scene objects wake does not matter.
    static const std::vector<EntryPtr>& List(int level);
    // Empties the registry (tests and tools that run several scenes in one process).
    static void ClearRegistry();

    Entry ToEntry() const;

  private:
    static inline bool _listsStale = false;
};

// A field naming a registered pattern by id ("" or null for none).
namespace engine {
template <>
struct FieldCodec<BlockPatternData::EntryPtr> {
    static const char* Name() { return "BlockPattern"; }
    static void Read(BlockPatternData::EntryPtr& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const BlockPatternData::EntryPtr& v, SaveContext& ctx);
};
}  // namespace engine
