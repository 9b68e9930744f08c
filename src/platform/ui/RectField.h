#pragma once
// Rects in content: [x, y, width, height].
#include "platform/engine/FieldCodec.h"
#include "platform/ui/Rect.h"

namespace engine {

template <>
struct FieldCodec<ui::Rect> {
    static const char* Name() { return "rect"; }
    static void Read(ui::Rect& out, const nlohmann::json& j, LoadContext& ctx) {
        ReadFloats(&out.x, 4, j, ctx);
    }
    static nlohmann::json Write(const ui::Rect& r, SaveContext&) { return {r.x, r.y, r.width, r.height}; }
};

}  // namespace engine
