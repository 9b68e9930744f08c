/*
 * Builds the offset lists behind shakes and punches and reads them back. Both builders return one
 * point more than there are steps and put zero at each end, so the motion starts and finishes at
 * rest. A shake derives each random direction from the one before, while a punch swings along one
 * fixed line. SampleOffsets joins the points with straight lines as progress goes from 0 to 1.
 */
#include "platform/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Random.h"

namespace tween {
namespace {

using engine::Vec3;

int StepCount(float duration, int vibrato) {
    // 10 a second over 0.5 s gives 5 steps. The minimum of 2 leaves a point between the two zeros
    // and keeps the n - 1 divisors above zero.
    const float steps = static_cast<float>(std::max(1, vibrato)) * std::max(0.f, duration);
    return std::max(2, static_cast<int>(std::lround(steps)));
}

// Keeps only the axes that shake and rescales to unit length; zero when nothing is left.
Vec3 Masked(const Vec3& v, const Vec3& mask) {
    const Vec3 m = v * mask;
    const float len = glm::length(m);
    return len > 1e-4f ? m / len : Vec3(0.f);
}

Vec3 FirstAxis(const Vec3& mask) {
    if (mask.x != 0.f) return {1.f, 0.f, 0.f};
    if (mask.y != 0.f) return {0.f, 1.f, 0.f};
    return {0.f, 0.f, 1.f};
}

Vec3 FirstDirection(const Vec3& mask) {
    Vec3 dir = Masked(engine::Random::OnUnitSphere(), mask);
    // A random direction can vanish under the mask, for example a nearly horizontal one when only
    // y shakes.
    return glm::dot(dir, dir) > 0.f ? dir : FirstAxis(mask);
}

Vec3 NextDirection(const Vec3& prev, float randomness, const Vec3& mask) {
    const Vec3 back = -prev;
    const float angle = engine::Random::Range(-randomness, randomness) * engine::kDeg2Rad;
    Vec3 axis = glm::cross(back, engine::Random::OnUnitSphere());
    // The random vector may lie along `back`, leaving no axis to normalize; a coordinate axis that
    // is not parallel replaces it.
    if (glm::dot(axis, axis) < 1e-8f)
        axis = glm::cross(back, std::fabs(back.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    const Vec3 turned = glm::angleAxis(angle, glm::normalize(axis)) * back;
    const Vec3 dir = Masked(turned, mask);
    return glm::dot(dir, dir) > 0.f ? dir : back;
}

}  // namespace

std::vector<Vec3> ShakeOffsets(float duration, const Vec3& strength, int vibrato, float randomness,
                               bool fadeOut) {
    const int n = StepCount(duration, vibrato);
    const Vec3 mask(strength.x != 0.f ? 1.f : 0.f, strength.y != 0.f ? 1.f : 0.f,
                    strength.z != 0.f ? 1.f : 0.f);
    randomness = std::clamp(randomness, 0.f, 180.f);
    std::vector<Vec3> offsets;
    offsets.reserve(static_cast<size_t>(n) + 1);
    offsets.emplace_back(0.f);
    const bool still = mask == Vec3(0.f);
    Vec3 dir = still ? Vec3(0.f) : FirstDirection(mask);
    for (int k = 1; k < n; ++k) {
        // With 5 steps the fading strengths run 1, 0.75, 0.5, 0.25 before the closing zero.
        const float amp = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n - 1) : 1.f;
        offsets.push_back(dir * strength * amp);
        if (!still) dir = NextDirection(dir, randomness, mask);
    }
    offsets.emplace_back(0.f);
    return offsets;
}

std::vector<Vec3> PunchOffsets(const Vec3& punch, float duration, int vibrato, float elasticity) {
    const int n = StepCount(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    std::vector<Vec3> offsets;
    offsets.reserve(static_cast<size_t>(n) + 1);
    offsets.emplace_back(0.f);
    for (int k = 1; k < n; ++k) {
        const float amp = static_cast<float>(n - k) / static_cast<float>(n - 1);
        // With 4 steps and elasticity 0.5, the factors on `punch` are 1, -1/3, 1/3, then zero.
        offsets.push_back((k & 1) != 0 ? punch * amp : -punch * (amp * elasticity));
    }
    offsets.emplace_back(0.f);
    return offsets;
}

Vec3 SampleOffsets(const std::vector<Vec3>& offsets, float t) {
    if (offsets.empty()) return Vec3(0.f);
    if (offsets.size() == 1) return offsets[0];
    const int steps = static_cast<int>(offsets.size()) - 1;
    const float f = std::clamp(t, 0.f, 1.f) * static_cast<float>(steps);
    // At t = 1, f equals `steps`; the cap keeps k + 1 in range and lets `local` reach 1, giving
    // the last point.
    const int k = std::min(static_cast<int>(f), steps - 1);
    const float local = f - static_cast<float>(k);
    const Vec3& a = offsets[static_cast<size_t>(k)];
    const Vec3& b = offsets[static_cast<size_t>(k) + 1];
    return a + (b - a) * local;
}

}  // namespace tween
