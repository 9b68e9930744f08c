/*
 * Builds planes from a normal or three points and intersects them with rays.
 */
#include "platform/scene/Plane.h"

#include <cmath>

namespace engine {

namespace {
Vec3 SafeNormalize(const Vec3& v) {
    const float len2 = glm::dot(v, v);
    return len2 > 0 ? v / std::sqrt(len2) : Vec3(0);
}
}  // namespace

Plane::Plane(const Vec3& inNormal, float d) : normal(SafeNormalize(inNormal)), distance(d) {}

// The distance reads the finished normal, which works only because normal is declared before
// distance.
Plane::Plane(const Vec3& inNormal, const Vec3& point)
    : normal(SafeNormalize(inNormal)), distance(-glm::dot(normal, point)) {}

Plane::Plane(const Vec3& a, const Vec3& b, const Vec3& c)
    : normal(SafeNormalize(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float facing = glm::dot(ray.direction, normal);
    const float along = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(facing) < 1e-7f) {
        enter = 0;
        return false;
    }
    // From (0, 5, 0) straight down onto the plane y = 2 (normal up, distance -2): along is -3,
    // facing -1, enter 3.
    enter = along / facing;
    return enter > 0;
}

}  // namespace engine
