/*
 * Reads a rectangle's four floats through one pointer to x, so the members' declared order is the
 * content order.
 */
#include "platform/scene/Rect.h"

#include "platform/engine/FieldCodec.h"

namespace engine {

void FieldCodec<Rect>::Read(Rect& out, const nlohmann::json& j, LoadContext& ctx) {
    ReadFloats(&out.x, 4, j, ctx);
}

nlohmann::json FieldCodec<Rect>::Write(const Rect& r, SaveContext&) {
    return {r.x, r.y, r.width, r.height};
}

}  // namespace engine
