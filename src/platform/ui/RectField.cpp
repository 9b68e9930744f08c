/*
 * Reads and writes a rect as four numbers.
 */
#include "platform/ui/RectField.h"

#include "platform/engine/FieldCodec.h"

namespace engine {

void FieldCodec<ui::Rect>::Read(ui::Rect& out, const nlohmann::json& j, LoadContext& ctx) {
    // Fills x, y, width and height as one run, so Rect must keep that order.
    ReadFloats(&out.x, 4, j, ctx);
}

nlohmann::json FieldCodec<ui::Rect>::Write(const ui::Rect& r, SaveContext&) {
    return {r.x, r.y, r.width, r.height};
}

}  // namespace engine
