/*
 * Drives a position, and optionally a facing, along a path. CaptureValues has to come first: it
 * reads the current position and builds the geometry that the speed-based duration and rendering
 * measure. Rendering turns the eased progress into a point by length, writes it, and then looks
 * along the direction of travel.
 */
#include "platform/tween/PathTween.h"

#include <cmath>

namespace tween::detail {

using engine::Vec3;

PathTween::PathTween(Ease ease, Getter getter, Setter setter, std::vector<Vec3> points, float duration,
                     PathOptions options)
    : TweenCore(ease),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _waypoints(std::move(points)),
      _options(std::move(options)) {
    _duration = duration;
}

void PathTween::CaptureValues() {
    const Vec3 start = _getter ? _getter() : Vec3(0.f);
    std::vector<Vec3> points;
    points.reserve(_waypoints.size() + 1);
    points.push_back(start);
    // Relative points are offsets from the start, not from each other: start 5 with offsets 1 and
    // 3 gives 5, 6, 8.
    for (const Vec3& p : _waypoints) points.push_back(Relative() ? start + p : p);
    _path = Path(std::move(points), _options.type, _options.closed, _options.resolution);
}

float PathTween::SpeedBasedDuration(float speed) const {
    return speed > 0.f ? _path.Length() / speed : 0.f;
}

Vec3 PathTween::PointAt(float progress, int cycle) const {
    Vec3 p = _path.PointAt(progress);
    // Incremental loops carry on from where the last one ended; a closed path ends where it began.
    if (Loop() == LoopType::Incremental && cycle > 0 && !_path.Closed() && !_path.Points().empty())
        p += (_path.Points().back() - _path.Points().front()) * static_cast<float>(cycle);
    return p;
}

void PathTween::Render(float /*fromPos*/, float toPos, int cycle, SegmentStart /*start*/,
                       bool /*withCallbacks*/) {
    const float progress = EasedProgress(toPos, cycle);
    Vec3 p = PointAt(progress, cycle);
    if (Snapping()) p = glm::round(p);
    if (_setter) _setter(p);
    if (!_options.orientation) return;
    // Look the way the object travels: ahead along the path, or back along it on a yoyo's return.
    const bool backwards = Loop() == LoopType::Yoyo && (cycle & 1) != 0;
    // The sign is dropped because the direction comes from `backwards`. Zero falls back to a
    // hundredth of the path, since a zero step has no direction.
    const float look = std::fabs(_options.lookAhead) > 0.f ? std::fabs(_options.lookAhead) : 0.01f;
    Vec3 dir;
    if (_path.Closed()) {
        const float ahead = backwards ? progress - look : progress + look;
        // Subtracting the floor wraps across the seam: 0.98 + 0.05 becomes 0.03, and 0.02 - 0.05
        // becomes 0.97.
        dir = _path.PointAt(ahead - std::floor(ahead)) - _path.PointAt(progress);
    } else if (!backwards) {
        dir = progress + look <= 1.f ? _path.PointAt(progress + look) - _path.PointAt(progress)
                                     : _path.PointAt(1.f) - _path.PointAt(1.f - look);
    } else {
        dir = progress - look >= 0.f ? _path.PointAt(progress - look) - _path.PointAt(progress)
                                     : _path.PointAt(0.f) - _path.PointAt(look);
    }
    // Coinciding points give no direction and normalising would divide by zero, so the previous
    // facing stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    _options.orientation(engine::LookRotation(glm::normalize(dir), _options.up));
}

}  // namespace tween::detail
