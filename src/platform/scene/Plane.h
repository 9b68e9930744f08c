#pragma once
// An infinite plane: the points p with dot(normal, p) + distance = 0. The normal's side is positive.
#include "platform/engine/Math.h"
#include "platform/scene/Ray.h"

namespace engine {

struct Plane {
    Vec3 normal{0, 1, 0};  // unit length
    float distance = 0;    // signed distance of the origin from the plane, along the normal

    Plane() = default;
    Plane(const Vec3& inNormal, float d);
    // The plane through `point` facing `inNormal` (normalised here).
    Plane(const Vec3& inNormal, const Vec3& point);
    // The plane through three points; the normal is cross(b - a, c - a), so a clockwise triangle seen
    // from the front faces the viewer in this left-handed world.
    Plane(const Vec3& a, const Vec3& b, const Vec3& c);

    // Signed: positive on the normal's side.
    float GetDistanceToPoint(const Vec3& p) const { return glm::dot(normal, p) + distance; }
    // True on the normal's side (points on the plane count as the negative side).
    bool GetSide(const Vec3& p) const { return GetDistanceToPoint(p) > 0; }
    bool SameSide(const Vec3& a, const Vec3& b) const { return GetSide(a) == GetSide(b); }
    Vec3 ClosestPointOnPlane(const Vec3& p) const { return p - normal * GetDistanceToPoint(p); }
    Plane Flipped() const { return Plane(-normal, -distance); }

    // Where the ray meets the plane. `enter` is the distance along the ray (negative when the plane
    // is behind the origin, 0 when the ray runs parallel); true only for a meeting in front.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
