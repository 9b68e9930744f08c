#pragma once
// The geometry of a path tween: straight lines or a Catmull-Rom curve through a list of points,
// measured so that a point can be found by the fraction of the path's length travelled.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/TweenOptions.h"

namespace tween {

class Path {
  public:
    Path() = default;
    // `resolution`: samples per segment used to measure a curve (ignored for straight lines).
    Path(std::vector<engine::Vec3> points, PathType type, bool closed, int resolution = 10);

    // Total length, measured along the samples.
    float Length() const { return _length; }
    // The point `fraction` of the way along the path by length (clamped to 0..1), so a tween that
    // moves the fraction evenly moves at an even speed whatever the spacing of the points.
    engine::Vec3 PointAt(float fraction) const;
    // The point at spline parameter u: segment floor(u), local time u - floor(u).
    engine::Vec3 Evaluate(float u) const;
    int SegmentCount() const;
    const std::vector<engine::Vec3>& Points() const { return _points; }
    bool Closed() const { return _closed; }

  private:
    engine::Vec3 Control(int index) const;

    std::vector<engine::Vec3> _points;
    PathType _type = PathType::Linear;
    bool _closed = false;
    int _samplesPerSegment = 1;
    // Arc length from the start to each sample; sample i sits at parameter i / _samplesPerSegment.
    std::vector<float> _lengths;
    float _length = 0.f;
};

}  // namespace tween
