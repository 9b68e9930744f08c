/*
 * Colour, rotation, angle and smoothing helpers on top of glm. Angles are in degrees at the
 * interface and radians inside. The functions hold no state between calls; SmoothDamp leaves its
 * running velocity with the caller. Many guard against near-zero lengths or rounding, which would
 * otherwise turn into NaN.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

// `t` is not clamped, so values outside 0 to 1 extrapolate.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Accepts a listed name in lower case, #RRGGBB or #RRGGBBAA; `out` is left alone on failure.
// "#FF8000" parses to 255, 128, 0, and alpha keeps its preset 255, giving about (1, 0.5, 0, 1).
bool ParseColor(const std::string& text, Color& out) {
    struct Named { const char* name; Color c; };
    static const Named names[] = {
        {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},   {"orange", {1, 0.5f, 0, 1}},
    };
    for (const auto& n : names)
        if (text == n.name) { out = n.c; return true; }
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        char buf[3] = {text[1 + i * 2], text[2 + i * 2], 0};
        char* end = nullptr;
        v[i] = static_cast<unsigned>(std::strtoul(buf, &end, 16));
        // strtoul stops at the first character that is not a digit, so a pair such as "1G" leaves
        // `end` short of the two characters.
        if (end != buf + 2) return false;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

// Turns about z first, then x, then y. For (0, 90, 0) the half angle is 45 degrees, so w and y are
// both about 0.707 and the rest 0.
Quat EulerToQuat(const Vec3& d) {
    // qy * qx * qz expanded, with half-angle sines and cosines.
    const float hx = d.x * kDeg2Rad * 0.5f, hy = d.y * kDeg2Rad * 0.5f, hz = d.z * kDeg2Rad * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    return Quat(cy * cx * cz + sy * sx * sz,   // w
                cz * cy * sx + cx * sy * sz,   // x
                cz * cx * sy - cy * sx * sz,   // y
                cy * cx * sz - cz * sy * sx);  // z
}

// fmod keeps the sign, so -30 needs the added turn to become 330. Values just under a full turn
// become 0, so that rounding does not show an unrotated axis as 360.
static float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    if (a >= 359.9999f) a = 0;
    return a;
}

// Extracts in the same y, x, z order that EulerToQuat composes, so the angles describe the same
// rotation, though not always with the numbers it was built from.
Vec3 QuatToEuler(const Quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

// Builds a rotation that takes +z to `forward`, from a matrix whose columns are right, up and
// forward. `up` is only a hint: the real up vector is recomputed at right angles to the other two.
// A near-zero `forward` gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // forward is parallel to up: pick any perpendicular right vector
        r = glm::cross(std::abs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

// Rounding can push the quotient just past 1, where acos returns NaN, hence the clamp. A vector of
// near-zero length gives 0.
float Angle(const Vec3& a, const Vec3& b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / d, -1.f, 1.f)) * kRad2Deg;
}

// The sign says on which side of `axis` the cross product lies: from +x to +y about +z is 90, and
// about -z it is -90.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float a = Angle(from, to);
    const float s = glm::dot(axis, glm::cross(from, to));
    return s < 0 ? -a : a;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test matters for a negative maxDistance, which fails the first test and would lead
    // to a division by zero.
    if (len <= maxDistance || len == 0.f) return target;
    return current + d / len * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Because floor rounds down, negative input wraps upwards: Repeat(-30, 360) is -30 + 360 = 330.
// The clamp absorbs rounding at the ends.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }

// Gives the shorter way round, above -180 and up to 180. From 350 to 10 the difference -340 wraps
// to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * std::clamp(t, 0.f, 1.f); }

// Also works for a falling range: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.f, 1.f);
}

// Dividing by the squared length means `n` need not be a unit vector.
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) {
    const float sq = glm::dot(n, n);
    if (sq < 1e-15f) return v;
    return v - n * (glm::dot(v, n) / sq);
}

// A critically damped spring, with `e` approximating exp(-x). `velocity` is both input and output,
// so the caller must keep it between calls for the motion to stay smooth. Clamping `change` is
// what enforces maxSpeed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original = target;
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target: going from 0 to 10, an `out` of 10.2 makes both sides
    // true, so the value snaps to 10 and the velocity drops to 0.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0;
    }
    return out;
}

Vec3 SmoothDamp(const Vec3& c, const Vec3& t, Vec3& v, float smoothTime, float dt, float maxSpeed) {
    return {SmoothDamp(c.x, t.x, v.x, smoothTime, dt, maxSpeed), SmoothDamp(c.y, t.y, v.y, smoothTime, dt, maxSpeed),
            SmoothDamp(c.z, t.z, v.z, smoothTime, dt, maxSpeed)};
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, std::clamp(t, 0.f, 1.f)); }

// q and -q are the same rotation, so the absolute dot product measures the shorter arc; it is the
// cosine of half the angle, hence the factor 2. A dot of 0.7071 means 90 degrees, and a limit of
// 30 then gives a slerp factor of 1/3.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float d = std::min(std::abs(glm::dot(from, to)), 1.f);
    const float angle = 2.f * std::acos(d) * kRad2Deg;
    if (angle <= 1e-4f) return to;
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

}  // namespace engine
