#pragma once
// Vector, quaternion and colour types of the engine. Coordinates: x right, y up, z forward;
// rotations are quaternions; Euler angles are degrees applied roll (z), pitch (x), then yaw (y).
#include <cstring>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

Color Lerp(const Color& a, const Color& b, float t);
// Parses "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...); false when it does not parse.
bool ParseColor(const std::string& text, Color& out);

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

// Quaternion from Euler degrees (z, then x, then y, as game engines apply them).
Quat EulerToQuat(const Vec3& degrees);
// Euler degrees in [0, 360) of a rotation.
Vec3 QuatToEuler(const Quat& q);
// Rotation whose forward (+z) looks along `forward` with `up` as near up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Signed angle in degrees from `from` to `to` around `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// Unsigned angle in degrees between two vectors.
float Angle(const Vec3& from, const Vec3& to);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
// Shortest difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float value);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Whether two plain values hold the same bits: a cache that must give back exactly what a full
// computation would is only valid for bit-identical inputs (== takes -0 for 0 and never matches NaN).
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
