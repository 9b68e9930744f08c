/*
 * Answers ray, nearest-point and bounds queries on spheres, boxes and capsules from the pose and
 * sizes in a WorldShape. RayShape picks the test for the shape's kind and fills its outputs only
 * once a hit is known to be in range. Box queries are turned into the box's own frame and the
 * answer is turned back. A capsule is treated as all points within a radius of a segment, whose
 * ends come from CapsuleEnds. The ray tests leave the squared length of the direction out of their
 * quadratics, so they need a unit direction.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace physics::detail {

using engine::Vec3;

namespace {

// The axis is clamped because it indexes the vector: 5 gives z and -1 gives x.
Vec3 AxisVector(const WorldShape& s) {
    Vec3 a(0);
    a[std::clamp(s.axis, 0, 2)] = 1;
    return s.rotation * a;
}

// Projects p onto the line and limits the fraction to the segment. On one axis with a = 0, b = 4
// and p = 5, the fraction 20 / 16 = 1.25 becomes 1, so the answer is b.
Vec3 ClosestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment without length would divide by zero below.
    if (len2 <= 0) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}

// First entry of the ray into a sphere; false when it misses, starts inside or the entry is behind.
bool RaySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d, float& t) {
    // Solves t^2 + 2bt + cc = 0 and takes the smaller root. For a centre at 0, radius 1, origin -3
    // and direction +1: b = -3, cc = 8, disc = 1, so t = 3 - 1 = 2.
    const Vec3 oc = o - c;
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc < 0) return false;
    const float b = glm::dot(oc, d);
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

bool RayBox(const WorldShape& s, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
    const engine::Quat inv = glm::inverse(s.rotation);
    const Vec3 lo = inv * (o - s.center), ld = inv * d;
    const Vec3 h = s.halfExtents;
    // The comparisons are strict, so an origin exactly on a face is not inside and can still hit
    // at distance 0 when the ray heads inwards.
    if (std::abs(lo.x) < h.x && std::abs(lo.y) < h.y && std::abs(lo.z) < h.z) return false;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int hitAxis = -1;
    float hitSign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them: it misses if it starts outside the
        // slab, and otherwise this axis sets no limit.
        if (std::abs(ld[i]) < 1e-12f) {
            if (std::abs(lo[i]) > h[i]) return false;
            continue;
        }
        // The ray is in the box between the latest entry and the earliest exit over the axes. With
        // h = 1, lo = -3 and ld = 1 this axis gives entry 2 and exit 4, and its normal sign is -1,
        // against the ray.
        float t1 = (-h[i] - lo[i]) / ld[i], t2 = (h[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = i;
            hitSign = ld[i] > 0 ? -1.f : 1.f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (hitAxis < 0 || tmin < 0) return false;
    t = tmin;
    Vec3 n(0);
    n[hitAxis] = hitSign;
    normal = s.rotation * n;
    return true;
}

bool RayCapsule(const WorldShape& s, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
    Vec3 a, b;
    CapsuleEnds(s, a, b);
    const float r = s.radius;
    const Vec3 inner = ClosestOnSegment(a, b, o);
    if (glm::dot(o - inner, o - inner) < r * r) return false;
    float best = std::numeric_limits<float>::infinity();
    float ts;
    if (RaySphere(a, r, o, d, ts)) best = std::min(best, ts);
    if (RaySphere(b, r, o, d, ts)) best = std::min(best, ts);
    // The side of the cylinder between the caps.
    const Vec3 ba = b - a, oa = o - a;
    const float baba = glm::dot(ba, ba);
    // When both ends coincide the shape is a sphere, which the cap tests have already covered.
    if (baba > 0) {
        const float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa), oaoa = glm::dot(oa, oa);
        // This shrinks to zero as the ray lines up with the axis, where only the caps can be
        // entered; the check below also keeps the division by it sound.
        const float qa = baba - bard * bard;
        const float qb = baba * rdoa - baoa * bard;
        const float qc = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        if (qa > 1e-12f && h >= 0) {
            const float tc = (-qb - std::sqrt(h)) / qa;
            const float y = baoa + tc * bard;
            // y is the hit's position along the axis scaled by the length, so 0 to baba means
            // between the cap centres. Hits on the endless cylinder beyond them do not count.
            if (tc >= 0 && y > 0 && y < baba) best = std::min(best, tc);
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    const Vec3 p = o + d * t;
    const Vec3 n = p - ClosestOnSegment(a, b, p);
    normal = glm::dot(n, n) > 0 ? glm::normalize(n) : -d;
    return true;
}

}  // namespace

void CapsuleEnds(const WorldShape& s, Vec3& a, Vec3& b) {
    const Vec3 axis = AxisVector(s) * s.halfSegment;
    a = s.center - axis;
    b = s.center + axis;
}

bool RayShape(const WorldShape& s, const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
              Vec3& normal) {
    float t = 0;
    Vec3 n(0);
    bool hit = false;
    switch (s.kind) {
        case ShapeKind::Sphere:
            hit = RaySphere(s.center, s.radius, origin, dir, t);
            if (hit) {
                n = origin + dir * t - s.center;
                n = glm::dot(n, n) > 0 ? glm::normalize(n) : -dir;
            }
            break;
        case ShapeKind::Box: hit = RayBox(s, origin, dir, t, n); break;
        case ShapeKind::Capsule: hit = RayCapsule(s, origin, dir, t, n); break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

Vec3 ClosestPointOnShape(const WorldShape& s, const Vec3& p) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const engine::Quat inv = glm::inverse(s.rotation);
            // Clamping leaves a point inside the box where it is, so the nearest point is then p
            // itself.
            const Vec3 local = glm::clamp(inv * (p - s.center), -s.halfExtents, s.halfExtents);
            return s.center + s.rotation * local;
        }
        case ShapeKind::Sphere:
        case ShapeKind::Capsule: {
            Vec3 c = s.center;
            if (s.kind == ShapeKind::Capsule) {
                Vec3 a, b;
                CapsuleEnds(s, a, b);
                c = ClosestOnSegment(a, b, p);
            }
            const Vec3 v = p - c;
            const float len = glm::length(v);
            if (len <= s.radius) return p;
            return c + v * (s.radius / len);
        }
    }
    return p;
}

engine::Bounds ShapeBounds(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const glm::mat3 r = glm::mat3_cast(s.rotation);
            Vec3 e(0);
            // Each world extent sums what the three turned half extents contribute. Half extents
            // of 1 turned 45 degrees about z give 0.707 + 0.707 = 1.414 along x. The matrix is
            // indexed column first, so r[j] is the box's axis j.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) e[i] += std::abs(r[j][i]) * s.halfExtents[j];
            return engine::Bounds(s.center, e * 2.f);
        }
        case ShapeKind::Sphere: return engine::Bounds(s.center, Vec3(s.radius * 2));
        case ShapeKind::Capsule: {
            Vec3 a, b;
            CapsuleEnds(s, a, b);
            return engine::Bounds::FromMinMax(glm::min(a, b) - Vec3(s.radius), glm::max(a, b) + Vec3(s.radius));
        }
    }
    return {};
}

}  // namespace physics::detail
