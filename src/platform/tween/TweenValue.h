#pragma once
// How each kind of value is tweened: interpolation, relative offsets, incremental loops, distance
// (for speed-based durations) and snapping to whole numbers.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Math.h"

namespace tween {

template <class T, class Enable = void>
struct TweenValue;  // only the kinds below can be tweened

// Floating-point numbers. Interpolation is unclamped so Back and Elastic eases overshoot.
template <class T>
struct TweenValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T Lerp(T a, T b, float t) { return a + (b - a) * static_cast<T>(t); }
    static T Add(T a, T b) { return a + b; }
    // The start of loop `cycle` of an incremental tween that runs from a to b in its first loop.
    static T Advance(T a, T b, int cycle) { return a + (b - a) * static_cast<T>(cycle); }
    static float Distance(T a, T b) { return static_cast<float>(std::abs(b - a)); }
    static T Snap(T v) { return std::round(v); }
};

// Whole numbers: interpolated as real numbers and rounded to the nearest, so a count from 0 to 10
// shows every number on the way and lands exactly on 10.
template <class T>
struct TweenValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Lerp(T a, T b, float t) {
        const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
        return static_cast<T>(std::llround(v));
    }
    static T Add(T a, T b) { return static_cast<T>(a + b); }
    static T Advance(T a, T b, int cycle) { return static_cast<T>(a + (b - a) * static_cast<T>(cycle)); }
    static float Distance(T a, T b) {
        return static_cast<float>(std::abs(static_cast<double>(b) - static_cast<double>(a)));
    }
    static T Snap(T v) { return v; }
};

template <glm::length_t N>
struct TweenVector {
    using V = glm::vec<N, float, glm::defaultp>;
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Advance(const V& a, const V& b, int cycle) { return a + (b - a) * static_cast<float>(cycle); }
    static float Distance(const V& a, const V& b) { return glm::length(b - a); }
    static V Snap(const V& v) { return glm::round(v); }
};

template <>
struct TweenValue<engine::Vec2> : TweenVector<2> {};
template <>
struct TweenValue<engine::Vec3> : TweenVector<3> {};
template <>
struct TweenValue<engine::Vec4> : TweenVector<4> {};

template <>
struct TweenValue<engine::Color> {
    using C = engine::Color;
    static C Lerp(const C& a, const C& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static C Add(const C& a, const C& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static C Advance(const C& a, const C& b, int cycle) {
        const float k = static_cast<float>(cycle);
        return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
    }
    static float Distance(const C& a, const C& b) {
        const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
        return std::sqrt(r * r + g * g + bl * bl + al * al);
    }
    static C Snap(const C& c) { return c; }
};

// Rotations turn the short way round at an even angular speed. A relative rotation is applied in
// the rotation's own frame (start × offset); distance is the angle in degrees.
template <>
struct TweenValue<engine::Quat> {
    using Q = engine::Quat;
    static Q Lerp(const Q& a, const Q& b, float t) { return glm::slerp(a, b, t); }
    static Q Add(const Q& a, const Q& b) { return a * b; }
    static Q Advance(const Q& a, const Q& b, int cycle) {
        Q delta = glm::inverse(a) * b;
        if (delta.w < 0.f) delta = -delta;
        const float angle = glm::angle(delta);
        if (angle < 1e-6f) return a;
        return a * glm::angleAxis(angle * static_cast<float>(cycle), glm::axis(delta));
    }
    static float Distance(const Q& a, const Q& b) {
        const float d = std::fmin(std::fabs(glm::dot(a, b)), 1.f);
        return 2.f * std::acos(d) * engine::kRad2Deg;
    }
    static Q Snap(const Q& q) { return q; }
};

}  // namespace tween
