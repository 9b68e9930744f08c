#pragma once
// A 2D rectangle from its bottom-left corner (camera viewports, pixel rectangles).
#include "platform/engine/FieldCodecFwd.h"
#include "platform/engine/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    bool operator==(const Rect&) const = default;
};

// Content writes a rectangle as [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static const char* Name() { return "rect"; }
    static void Read(Rect& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Write(const Rect& r, SaveContext& ctx);
};

}  // namespace engine
