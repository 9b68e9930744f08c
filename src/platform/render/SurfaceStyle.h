#pragma once
// How a material's shader name and properties map onto the one surface shader: lit or not, how it
// blends, where it cuts out, and the colour it multiplies by (main colour times tint).
#include <string>

#include "platform/scene/Material.h"

namespace render {

enum class Blend { Opaque, Alpha, Additive };

struct SurfaceStyle {
    bool lit = true;
    Blend blend = Blend::Opaque;
    float alphaCutoff = -1;  // below 0: nothing is cut
    bool twoSided = false;
    engine::Color color = engine::Color::White();
    std::string texture;  // content path of the main texture
    engine::Vec2 uvScale{1}, uvOffset{0};
    int queue = engine::RenderQueue::kGeometry;
};

// Null draws as the default lit white surface.
SurfaceStyle StyleOf(const engine::Material* material);

}  // namespace render
