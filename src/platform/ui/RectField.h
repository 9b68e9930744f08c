#pragma once
// Rects in content: [x, y, width, height].
#include "platform/engine/FieldCodecFwd.h"
#include "platform/ui/Rect.h"

namespace engine {

template <>
struct FieldCodec<ui::Rect> {
    static const char* Name() { return "rect"; }
    static void Read(ui::Rect& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const ui::Rect& r, SaveContext& ctx);
};

}  // namespace engine
