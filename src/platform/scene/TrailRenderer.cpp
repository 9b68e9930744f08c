/*
 * Records an object's path as timed points and drops them as they age. Each LateUpdate expires old
 * points, then may lay a new one, and last checks for autodestruct, so a point laid this frame
 * keeps the object alive.
 */
#include "platform/scene/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {

void TrailRenderer::AddPosition(const Vec3& p) {
    _points.push_back({p, Time::GameTime()});
    _lastLaid = p;
    _hasLast = true;
    _hadPoints = true;
}

void TrailRenderer::Clear() {
    _points.clear();
    _hasLast = false;
}

void TrailRenderer::Expire(float now) {
    if (time <= 0) {
        _points.clear();
        return;
    }
    std::erase_if(_points, [&](const TrailPoint& p) { return now - p.birthTime > time; });
}

void TrailRenderer::LateUpdate() {
    const float now = Time::GameTime();
    Expire(now);
    if (emitting && time > 0) {
        const Vec3 here = transform()->Position();
        const float minD2 = minVertexDistance * minVertexDistance;
        const Vec3 d = here - _lastLaid;
        // A resting object lays nothing, so its trail fades out behind it.
        if (!_hasLast || (glm::dot(d, d) >= minD2 && glm::dot(d, d) > 0)) AddPosition(here);
    }
    // _hadPoints stays set after Clear and keeps a trail that has not started from destroying its
    // object. An object that rests until its points expire is destroyed even while emitting is on.
    if (autodestruct && _hadPoints && _points.empty()) Engine::Current().Destroy(gameObject());
}

float TrailRenderer::WidthAt(float f) const {
    return startWidth + (endWidth - startWidth) * std::clamp(f, 0.f, 1.f);
}

Color TrailRenderer::ColorAt(float f) const {
    return Lerp(startColor, endColor, std::clamp(f, 0.f, 1.f));
}

Bounds TrailRenderer::WorldBounds() const {
    if (_points.empty()) return Bounds(transform()->Position(), Vec3(0));
    Bounds b(_points[0].position, Vec3(0));
    for (const TrailPoint& p : _points) b.Encapsulate(p.position);
    // The points are only the centre line, so the box grows by the larger width, taken without its
    // sign.
    b.Expand(std::max(std::abs(startWidth), std::abs(endWidth)));
    return b;
}

}  // namespace engine
