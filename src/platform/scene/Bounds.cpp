/*
 * Answers geometric questions about an axis-aligned box that is stored as centre and half size.
 * Building from corners and growing to hold a point or another box both go through SetMinMax,
 * which keeps the half size non-negative. The containment, overlap, ray and distance tests derive
 * the corners afresh and leave the box unchanged. Transformed returns a new upright box, which can
 * be looser than the turned shape it encloses.
 */
#include "platform/scene/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(const Vec3& min, const Vec3& max) {
    // The centre is the same whichever corner comes first, and abs keeps the half size positive:
    // corners 4 and 0 give centre 2 and half size 2.
    center = (min + max) * 0.5f;
    extents = glm::abs(max - min) * 0.5f;
}

void Bounds::Encapsulate(const Vec3& point) {
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vec3& p) const {
    const Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vec3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    // Slab test: the ray is inside the box where it is inside all three pairs of faces at once.
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    const Vec3 lo = Min(), hi = Max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to these faces never crosses them, so dividing by d would give infinities
        // or NaN. It misses if it starts outside the pair; otherwise this axis sets no limit.
        if (std::abs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    // For a box from 2 to 4 and direction 1, origin 0 gives the span 2..4 and distance 2. Origin 3
    // gives -1..1, clamped to 0, and origin 5 gives -3..-1, a miss.
    if (tFar < 0) return false;
    if (distance) *distance = std::max(tNear, 0.f);
    return true;
}

Vec3 Bounds::ClosestPoint(const Vec3& p) const {
    return glm::clamp(p, Min(), Max());
}

float Bounds::SqrDistance(const Vec3& p) const {
    const Vec3 d = p - ClosestPoint(p);
    return glm::dot(d, d);
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Each world half-extent is the sum of the local half-extents projected onto that world axis.
    const glm::mat3 r(m);
    Bounds out;
    out.center = Vec3(m * Vec4(center, 1));
    // glm indexes columns first, so r[0][row] is local x's share of this world axis. Half size (1,
    // 1, 1) turned 45 degrees about z becomes about (1.414, 1.414, 1).
    for (int row = 0; row < 3; ++row)
        out.extents[row] = std::abs(r[0][row]) * extents.x + std::abs(r[1][row]) * extents.y +
                           std::abs(r[2][row]) * extents.z;
    return out;
}

}  // namespace engine
