#pragma once
// A polyline through given points (aim guides, debug lines), drawn as a flat ribbon.
#include <vector>

#include "platform/scene/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    LineRenderer() = default;

    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // else the positions are in the object's own space
    bool loop = false;          // joins the last point back to the first
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; dropped ones are gone.
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count)), Vec3(0)); }
    Vec3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, const Vec3& p) { positions.at(static_cast<size_t>(index)) = p; }
    void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }
    // A point in world space, whichever space the positions are in.
    Vec3 WorldPosition(int index) const;
    // 0 = first point, 1 = last.
    float WidthAt(float fraction) const;
    Color ColorAt(float fraction) const;

    Bounds WorldBounds() const override;
};

}  // namespace engine
