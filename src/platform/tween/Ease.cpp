#include "platform/tween/Ease.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.f;

// sin(t * pi / 2). The sine eases are the ones the game uses most, and within 0..1 a short series
// is several times faster than the library sine while staying within float precision (the x^13
// term it leaves out is below 6e-8). The ends are exact so finished tweens land on their values.
float SinQuarter(float t) {
    if (t <= 0.f || t >= 1.f) {
        if (t == 0.f) return 0.f;
        if (t == 1.f) return 1.f;
        return std::sin(t * kHalfPi);
    }
    const float x = t * kHalfPi;
    const float x2 = x * x;
    // Taylor coefficients 1/3!, 1/5!, ... as constants: divisions here would cost more than the sine.
    constexpr float c3 = -1.f / 6.f, c5 = 1.f / 120.f, c7 = -1.f / 5040.f, c9 = 1.f / 362880.f,
                    c11 = -1.f / 39916800.f;
    // Grouped in pairs (not one long Horner chain) so the multiplications overlap.
    const float x4 = x2 * x2;
    const float x8 = x4 * x4;
    return x * ((1.f + c3 * x2) + x4 * (c5 + c7 * x2) + x8 * (c9 + c11 * x2));
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic swing start from rest. An amplitude below 1 could not
// reach the end value, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.f) {
        amplitude = 1.f;
        return period / 4.f;
    }
    return period / kTwoPi * std::asin(1.f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float shift = ElasticShift(amplitude, period);
    const float u = t - 1.f;
    return -(amplitude * std::exp2(10.f * u) * std::sin((u - shift) * kTwoPi / period));
}

// Not the mirror of InElastic once the amplitude exceeds 1: the first swing past the end grows with
// the amplitude, which is what a designer raising it wants to see.
float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float shift = ElasticShift(amplitude, period);
    return amplitude * std::exp2(-10.f * t) * std::sin((t - shift) * kTwoPi / period) + 1.f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float shift = ElasticShift(amplitude, period);
    const float u = 2.f * t - 1.f;
    const float wave = amplitude * std::sin((u - shift) * kTwoPi / period);
    if (u < 0.f) return -0.5f * std::exp2(10.f * u) * wave;
    return 0.5f * std::exp2(-10.f * u) * wave + 1.f;
}

const char* const kNames[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce", "Custom",
};
static_assert(std::size(kNames) == static_cast<size_t>(Ease::Custom) + 1, "one name per ease");

}  // namespace

float DefaultEaseParameter(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return kDefaultOvershoot;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return 1.f;
        default:
            return 0.f;
    }
}

float Evaluate(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1.f - SinQuarter(1.f - t);
        case Ease::OutSine:
            return SinQuarter(t);
        case Ease::InOutSine: {
            // (1 - cos(pi t)) / 2 is sin^2(pi t / 2).
            const float s2 = SinQuarter(t);
            return s2 * s2;
        }
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.f * t * t;
            return 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 1.f - t;
            return 1.f - 4.f * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1.f - t;
            return 1.f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            const float u = 1.f - t;
            return 1.f - 8.f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = 1.f - t;
            return 1.f - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.f * t * t * t * t * t;
            const float u = 1.f - t;
            return 1.f - 16.f * u * u * u * u * u;
        }
        // The exponential eases never reach their ends on their own (2^-10 is not 0), so the
        // ends are pinned to keep a finished tween exactly on its end value.
        case Ease::InExpo:
            return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
        case Ease::OutExpo:
            return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            if (t < 0.5f) return 0.5f * std::exp2(20.f * t - 10.f);
            return 1.f - 0.5f * std::exp2(10.f - 20.f * t);
        case Ease::InCirc:
            return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
        case Ease::OutCirc: {
            const float u = t - 1.f;
            return std::sqrt(std::fmax(0.f, 1.f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.f - std::sqrt(std::fmax(0.f, 1.f - 4.f * t * t)));
            const float u = 2.f * t - 2.f;
            return 0.5f * (std::sqrt(std::fmax(0.f, 1.f - u * u)) + 1.f);
        }
        case Ease::InElastic:
            return InElastic(t, s, period > 0.f ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, s, period > 0.f ? period : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period > 0.f ? period : 0.45f);
        case Ease::InBack:
            return t * t * ((s + 1.f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::InOutBack: {
            // The in-out form overshoots as far as the one-sided forms when scaled by 1.525.
            const float k = s * 1.525f;
            const float u = 2.f * t;
            if (u < 1.f) return 0.5f * (u * u * ((k + 1.f) * u - k));
            const float v = u - 2.f;
            return 0.5f * (v * v * ((k + 1.f) * v + k) + 2.f);
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.f - OutBounce(1.f - 2.f * t));
            return 0.5f * (1.f + OutBounce(2.f * t - 1.f));
    }
    return t;
}

const char* EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "Linear";
}

bool ParseEase(const char* name, Ease& out) {
    if (name == nullptr) return false;
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace tween
