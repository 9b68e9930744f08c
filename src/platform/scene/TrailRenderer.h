#pragma once
// A ribbon left behind by a moving object: the object's position is recorded as it moves, and each
// point fades out `time` seconds of game time after it was laid.
#include <vector>

#include "platform/scene/Renderer.h"

namespace engine {

struct TrailPoint {
    Vec3 position{0};
    float birthTime = 0;  // game time when it was laid
};

class TrailRenderer : public Renderer {
  public:
    TrailRenderer() = default;

    float time = 5;                  // seconds a point lives; 0 or less keeps none
    float startWidth = 1;            // at the newest point
    float endWidth = 1;              // at the oldest point
    float minVertexDistance = 0.1f;  // how far the object moves before a new point is laid
    bool emitting = true;
    bool autodestruct = false;  // destroy the object once its trail has faded out
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(_points.size()); }
    // Oldest first.
    Vec3 GetPosition(int index) const { return _points.at(static_cast<size_t>(index)).position; }
    const std::vector<TrailPoint>& Points() const { return _points; }
    // Lays a point now, whatever the distance from the last one.
    void AddPosition(const Vec3& p);
    // Forgets every point; the next frame starts a fresh trail where the object then is.
    void Clear();
    // Width and colour along the trail: 0 = newest point, 1 = oldest.
    float WidthAt(float fraction) const;
    Color ColorAt(float fraction) const;

    Bounds WorldBounds() const override;
    void LateUpdate() override;

  private:
    void Expire(float now);
    std::vector<TrailPoint> _points;
    Vec3 _lastLaid{0};  // points are laid by distance from here, even after they have faded
    bool _hasLast = false;
    bool _hadPoints = false;
};

}  // namespace engine
