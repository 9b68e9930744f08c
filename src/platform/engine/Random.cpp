#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine::Random {
namespace {

// xorshift128: small, fast and good enough for gameplay draws.
State g_state{{123456789u, 362436069u, 521288629u, 88675123u}};

uint32_t Next() {
    uint32_t* s = g_state.s;
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

}  // namespace

void InitState(uint32_t seed) {
    // Spread the seed over the state with a linear congruential step, as is usual for xorshift.
    g_state.s[0] = seed;
    for (int i = 1; i < 4; ++i) g_state.s[i] = 1812433253u * g_state.s[i - 1] + 1u;
    if ((g_state.s[0] | g_state.s[1] | g_state.s[2] | g_state.s[3]) == 0) g_state.s[3] = 1;
}

int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(Next() % span));
}

float Value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

Vec2 InsideUnitCircle() {
    const float a = Range(0.f, 6.2831853f);
    const float r = std::sqrt(Value());
    return {std::cos(a) * r, std::sin(a) * r};
}

Vec3 OnUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float a = Range(0.f, 6.2831853f);
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {std::cos(a) * r, std::sin(a) * r, z};
}

Vec3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

State GetState() { return g_state; }
void SetState(const State& s) { g_state = s; }

}  // namespace engine::Random
