#pragma once
// An axis-aligned box in world or local units, given by its centre and half size.
#include "platform/engine/Math.h"
#include "platform/scene/Ray.h"

namespace engine {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size on each axis, never negative

    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(glm::abs(size) * 0.5f) {}
    static Bounds FromMinMax(const Vec3& min, const Vec3& max);

    Vec3 Size() const { return extents * 2.f; }
    void SetSize(const Vec3& size) { extents = glm::abs(size) * 0.5f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    void SetMinMax(const Vec3& min, const Vec3& max);

    // Grows the box to hold the point or the other box.
    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis (so each face moves by half of it).
    void Expand(float amount) { extents += Vec3(amount * 0.5f); }

    // Points on the faces are inside.
    bool Contains(const Vec3& point) const;
    // Boxes that only touch intersect.
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to where it enters the box (0 when it starts inside); false when it misses
    // or the box lies behind the origin.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
    Vec3 ClosestPoint(const Vec3& point) const;
    float SqrDistance(const Vec3& point) const;

    // The box around this one after transforming it by `m` (rotation, scale and translation).
    Bounds Transformed(const Mat4& m) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
