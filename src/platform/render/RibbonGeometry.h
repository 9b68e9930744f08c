#pragma once
// Flat ribbons that turn to face the camera along a polyline: what trails and lines draw as.
#include <vector>

#include "platform/render/VertexStream.h"

namespace engine {
class TrailRenderer;
class LineRenderer;
}  // namespace engine

namespace render {

struct RibbonPoint {
    engine::Vec3 position{0};
    float width = 1;
    engine::Color color;
};

// Two triangles per piece between neighbouring points; a loop also joins the last to the first.
// The texture's u runs 0..1 along the ribbon, v across it.
std::vector<Vertex> RibbonTriangles(const std::vector<RibbonPoint>& points, const engine::Vec3& eye,
                                    bool loop);

// A trail's points, oldest first, up to where its object is now (the head it is still drawing).
std::vector<RibbonPoint> TrailPoints(const engine::TrailRenderer& trail);
std::vector<RibbonPoint> LinePoints(const engine::LineRenderer& line);

}  // namespace render
