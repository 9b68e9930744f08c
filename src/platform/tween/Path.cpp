/*
 * Measures the path on construction into a table of running arc lengths and answers lookups by
 * length from it. PointAt finds the table interval holding the wanted length, interpolates a
 * spline parameter inside it and passes that to Evaluate, which picks the segment and its control
 * points.
 */
#include "platform/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace tween {

using engine::Vec3;

// The closed flag tests the member _points, not the moved-from argument, which works because
// _points is declared before _closed.
Path::Path(std::vector<Vec3> points, PathType type, bool closed, int resolution)
    : _points(std::move(points)), _type(type), _closed(closed && _points.size() > 1) {
    _samplesPerSegment = type == PathType::Linear ? 1 : std::max(1, resolution);
    const int segments = SegmentCount();
    if (segments <= 0) return;
    // An open curve of 4 points at resolution 10 has 3 segments and 30 samples, so 31 table
    // entries with the leading 0.
    const int samples = segments * _samplesPerSegment;
    _lengths.reserve(static_cast<size_t>(samples) + 1);
    _lengths.push_back(0.f);
    Vec3 prev = Evaluate(0.f);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 p = Evaluate(static_cast<float>(i) / static_cast<float>(_samplesPerSegment));
        _length += glm::length(p - prev);
        _lengths.push_back(_length);
        prev = p;
    }
}

int Path::SegmentCount() const {
    const int n = static_cast<int>(_points.size());
    if (n < 2) return 0;
    return _closed ? n : n - 1;
}

Vec3 Path::Control(int index) const {
    const int n = static_cast<int>(_points.size());
    // The second modulo wraps negative indices: with n = 4, index -1 gives (-1 + 4) % 4 = 3.
    if (_closed) return _points[static_cast<size_t>(((index % n) + n) % n)];
    // An open curve needs a point beyond each end; mirroring the neighbour lets the curve leave
    // and reach its ends heading straight at the next point.
    if (index < 0) return 2.f * _points[0] - _points[1];
    if (index >= n) return 2.f * _points[static_cast<size_t>(n - 1)] - _points[static_cast<size_t>(n - 2)];
    return _points[static_cast<size_t>(index)];
}

Vec3 Path::Evaluate(float u) const {
    if (_points.empty()) return Vec3(0.f);
    const int segments = SegmentCount();
    if (segments == 0) return _points[0];
    u = std::clamp(u, 0.f, static_cast<float>(segments));
    // With 3 segments, u = 3 would name a fourth one; the cap gives segment 2 with t = 1.
    const int seg = std::min(static_cast<int>(u), segments - 1);
    const float t = u - static_cast<float>(seg);
    const Vec3 p1 = Control(seg);
    const Vec3 p2 = Control(seg + 1);
    if (_type == PathType::Linear) return p1 + (p2 - p1) * t;
    const Vec3 p0 = Control(seg - 1);
    const Vec3 p3 = Control(seg + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

Vec3 Path::PointAt(float fraction) const {
    if (_lengths.size() < 2) return Evaluate(0.f);
    fraction = std::clamp(fraction, 0.f, 1.f);
    const float spp = static_cast<float>(_samplesPerSegment);
    if (_length <= 0.f) return Evaluate(fraction * static_cast<float>(SegmentCount()));
    const float s = fraction * _length;
    // The sample interval holding arc length s, then the parameter inside it in proportion.
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), s);
    size_t i = it == _lengths.begin() ? 0 : static_cast<size_t>(it - _lengths.begin()) - 1;
    // At fraction 1 the search runs off the end, and the cap keeps i + 1 inside the table.
    i = std::min(i, _lengths.size() - 2);
    const float span = _lengths[i + 1] - _lengths[i];
    const float local = span > 0.f ? (s - _lengths[i]) / span : 0.f;
    // With 10 samples per segment, i = 14 and local = 0.5 give u = 1.45.
    return Evaluate((static_cast<float>(i) + local) / spp);
}

}  // namespace tween
