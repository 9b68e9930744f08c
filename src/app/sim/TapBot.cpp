#include "app/sim/TapBot.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// A moving block's footprint centre `t` seconds on: it runs at its speed and turns at each end of
// its range, as the block itself does.
float SweepCentre(const BlockView& b, float now, float t) {
    if (b.range <= 0 || b.speed <= 0) return now;
    const float period = 4 * b.range;
    // Unfold the back-and-forth into a line, move along it, and fold it back.
    float u = now - b.centre + b.range;  // 0 .. 2 range
    if (b.dir < 0) u = period - u;
    u = std::fmod(u + b.speed * t, period);
    if (u < 0) u += period;
    const float offset = u <= 2 * b.range ? u : period - u;
    return b.centre - b.range + offset;
}

}  // namespace

bool TapBot::Blocked(const RunView& v, float x, float z, float t) const {
    const float margin = 0.02f;
    if (std::fabs(x) + v.radius + margin >= v.halfWidth) return true;
    const float zt = z;
    for (const BlockView& b : v.blocks) {
        if (zt + v.radius + margin < b.zMin || zt - v.radius - margin > b.zMax) continue;
        float lo = b.xMin, hi = b.xMax;
        if (b.moving) {
            const float now = (b.xMin + b.xMax) / 2;
            const float c = SweepCentre(b, now, t);
            lo += c - now;
            hi += c - now;
        }
        if (x + v.radius + margin > lo && x - v.radius - margin < hi) return true;
    }
    return false;
}

int TapBot::Survive(const RunView& v, float x, float side, int step, int hold, int tapsLeft) const {
    // Plays the current motion until the next decision point, then tries going on and flipping.
    int s = step;
    for (int k = 0; k < hold && s < kHorizonSteps; ++k, ++s) {
        x += side * kStep;
        const float t = (s + 1) * kStep;
        if (Blocked(v, x, v.z + v.forward * t, t)) return s;
    }
    if (s >= kHorizonSteps) return kHorizonSteps;
    int best = Survive(v, x, side, s, kDecisionEvery, tapsLeft);
    if (best >= kHorizonSteps || tapsLeft == 0) return best;
    const float flipped = side == 0 ? -v.sideSpeed : -side;
    return std::max(best, Survive(v, x, flipped, s, kDecisionEvery, tapsLeft - 1));
}

bool TapBot::Decide(const RunView& v) const {
    if (Survive(v, v.x, v.side, 0, kLeadSteps, kMaxPlannedTaps) >= kHorizonSteps) return false;
    const float flipped = v.side == 0 ? -v.sideSpeed : -v.side;
    const int flip = Survive(v, v.x, flipped, 0, kDecisionEvery, kMaxPlannedTaps - 1);
    if (flip >= kHorizonSteps) return true;
    // No tap now gets through; wait only if a tap a little later does.
    const int later = Survive(v, v.x, v.side, 0, kDecisionEvery, kMaxPlannedTaps);
    return later < kHorizonSteps && flip > later;
}

int TapBot::ReactionFrames() {
    const int most = static_cast<int>(std::lround((1 - _skill) * 24));
    if (most <= 0) return 0;
    return std::uniform_int_distribution<int>(0, most)(_rng);
}

}  // namespace sim
