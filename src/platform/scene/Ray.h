#pragma once
// A half-line from an origin along a unit direction, as cameras cast them through screen points.
#include "platform/engine/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(glm::dot(d, d) > 0 ? glm::normalize(d) : d) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
