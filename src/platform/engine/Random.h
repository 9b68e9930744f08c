#pragma once
// The engine's shared random generator: one seedable stream for the whole game.
#include <cstdint>

#include "platform/engine/Math.h"

namespace engine::Random {

// Reseeds the shared stream; the same seed gives the same draws.
void InitState(uint32_t seed);
// Integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive]: both ends can be drawn.
float Range(float minInclusive, float maxInclusive);
// Float in [0, 1], both ends included.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

// The raw 128-bit state, for saving and restoring the stream (tests, replays).
struct State { uint32_t s[4]; };
State GetState();
void SetState(const State& state);

}  // namespace engine::Random
