#include "app/common/SwipePath.h"

#include <cmath>

namespace app {

std::vector<engine::Vec2> SwipePath(engine::Vec2 from, engine::Vec2 to, float spinDeg, int frames) {
    const engine::Vec2 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    std::vector<engine::Vec2> path;
    path.reserve(frames + 1);
    if (frames < 2 || len <= 0) {
        for (int k = 0; k <= frames; ++k) path.push_back(from + d * (frames > 0 ? float(k) / frames : 1.f));
        return path;
    }
    // The middle sample the swipe input looks at, and where it must lie for the wanted bow.
    const int mid = (frames + 1) / 2;
    const float tm = float(mid) / frames;
    const engine::Vec2 right(d.y / len, -d.x / len);
    const float bow = std::tan(spinDeg * 0.017453292f) * len / 2;
    const engine::Vec2 pm = from + d * tm + right * bow;
    // A quadratic curve from `from` to `to` through pm at tm.
    const float a = (1 - tm) * (1 - tm), b = 2 * tm * (1 - tm), c = tm * tm;
    const engine::Vec2 ctrl = (pm - from * a - to * c) / b;
    for (int k = 0; k <= frames; ++k) {
        const float t = float(k) / frames;
        path.push_back(from * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + to * (t * t));
    }
    return path;
}

float ReadSpin(const std::vector<engine::Vec2>& path) {
    if (path.size() < 2) return 0;
    const engine::Vec2 p0 = path.front(), p1 = path.back(), pm = path[path.size() / 2];
    const float l = std::sqrt((p1.x - p0.x) * (p1.x - p0.x) + (p1.y - p0.y) * (p1.y - p0.y));
    if (l <= 0) return 0;
    const float h = ((p1.y - p0.y) * (pm.x - p0.x) - (p1.x - p0.x) * (pm.y - p0.y)) / l;
    return std::atan2(h, l / 2) * 57.29578f;
}

}  // namespace app
