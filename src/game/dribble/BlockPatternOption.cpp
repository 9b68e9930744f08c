/*
 * Converts one pattern row between JSON and its struct. Reading rejects unknown keys and requires
 * only the position list, and writing emits the three keys that reading accepts.
 */
#include "game/dribble/BlockPatternOption.h"

#include "platform/engine/FieldCodec.h"

namespace engine {

void FieldCodec<BlockPatternOption>::Read(BlockPatternOption& out, const nlohmann::json& j,
                                          LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a pattern row {\"type\": ..., \"position\": [...]}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "position" && it.key() != "correction")
            ctx.Fail("unknown key '" + it.key() + "' in a pattern row");
    if (!j.contains("position")) ctx.Fail("a pattern row needs \"position\"");
    // Fields are gathered in a fresh row, so keys missing from the JSON take the struct's defaults
    // and not whatever `out` held before.
    BlockPatternOption row;
    if (j.contains("type")) FieldCodec<int>::Read(row.type, j["type"], ctx);
    if (row.type < 0) ctx.Fail("a pattern row's type must not be negative");
    FieldCodec<std::vector<bool>>::Read(row.position, j["position"], ctx);
    if (j.contains("correction")) FieldCodec<float>::Read(row.correction, j["correction"], ctx);
    // `out` is touched only here, after the last check.
    out = std::move(row);
}

nlohmann::json FieldCodec<BlockPatternOption>::Write(const BlockPatternOption& v, SaveContext& ctx) {
    return {{"type", v.type},
            {"position", FieldCodec<std::vector<bool>>::Write(v.position, ctx)},
            {"correction", v.correction}};
}

}  // namespace engine
