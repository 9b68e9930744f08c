/*
 * Works out a polyline's world points, its blended width and colour along the line, and the box
 * that encloses it.
 */
#include "platform/scene/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 LineRenderer::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

float LineRenderer::WidthAt(float f) const {
    return startWidth + (endWidth - startWidth) * std::clamp(f, 0.f, 1.f);
}

Color LineRenderer::ColorAt(float f) const {
    return Lerp(startColor, endColor, std::clamp(f, 0.f, 1.f));
}

Bounds LineRenderer::WorldBounds() const {
    if (positions.empty()) return Bounds(transform()->Position(), Vec3(0));
    Bounds b(WorldPosition(0), Vec3(0));
    for (int i = 1; i < PositionCount(); ++i) b.Encapsulate(WorldPosition(i));
    // Expand moves each face by half the amount, so a widest end of 2 adds 1 on every side, half
    // the ribbon's width.
    b.Expand(std::max(std::abs(startWidth), std::abs(endWidth)));
    return b;
}

}  // namespace engine
