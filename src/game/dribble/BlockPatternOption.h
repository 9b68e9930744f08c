#pragma once
// One row of an authored block pattern: which lanes carry a block, of which kind, and how far the
// whole row is shifted sideways.
//
// In content: {"type": 0, "position": [true, false, true], "correction": 0.1}; "correction" may be
// left out.
#include <vector>

#include "platform/engine/FieldCodecFwd.h"

struct BlockPatternOption {
    int type = 0;                // block kind: the template "block001" is kind 0
    std::vector<bool> position;  // one entry per lane, left to right
    float correction = 0;        // added to the x of every block of the row

    bool operator==(const BlockPatternOption&) const = default;
};

namespace engine {
template <>
struct FieldCodec<BlockPatternOption> {
    static const char* Name() { return "BlockPatternOption"; }
    static void Read(BlockPatternOption& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const BlockPatternOption& v, SaveContext& ctx);
};
}  // namespace engine
