#include "app/sim/TapBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

constexpr float kMargin = 0.02f;

// A step's blocks and the ball's z there are the same for every path, so they are sorted out once;
// the sums are made in the same order as a step-by-step check would make them. Rolling forward,
// the ball's reach only grows from step to step: a block is level with it from the first step whose
// reach gets to the block's near end until the first whose back has passed its far end, and both
// steps are found by a search of the steps' reaches instead of a check at every step.
void TapBot::LayOut(const RunView& v, Ahead& out) const {
    out.radius = v.radius;
    out.halfWidth = v.halfWidth;
    float reach[kHorizonSteps], back[kHorizonSteps];
    for (int s = 0; s < kHorizonSteps; ++s) {
        const float t = (s + 1) * kStep;
        const float zt = v.z + v.forward * t;
        reach[s] = zt + v.radius + kMargin;
        back[s] = zt - v.radius - kMargin;
    }
    const bool forward = v.forward >= 0;
    thread_local std::vector<int> enter, leave;
    enter.assign(v.blocks.size(), 0);
    leave.assign(v.blocks.size(), 0);
    int count[kHorizonSteps + 1] = {};
    for (size_t i = 0; i < v.blocks.size(); ++i) {
        const BlockView& b = v.blocks[i];
        if (forward) {
            enter[i] = static_cast<int>(std::lower_bound(reach, reach + kHorizonSteps, b.zMin) - reach);
            leave[i] = static_cast<int>(std::upper_bound(back, back + kHorizonSteps, b.zMax) - back);
        } else {
            enter[i] = leave[i] = 0;
            for (int s = 0; s < kHorizonSteps; ++s)
                if (!(reach[s] < b.zMin || back[s] > b.zMax)) ++count[s];
        }
        for (int s = enter[i]; s < leave[i]; ++s) ++count[s];
    }
    out.first[0] = 0;
    for (int s = 0; s < kHorizonSteps; ++s) out.first[s + 1] = out.first[s] + count[s];
    const size_t total = static_cast<size_t>(out.first[kHorizonSteps]);
    out.lo.resize(total);
    out.hi.resize(total);
    int fill[kHorizonSteps];
    std::copy(out.first, out.first + kHorizonSteps, fill);
    auto place = [&](const BlockView& b, int s) {
        float lo = b.xMin, hi = b.xMax;
        if (b.moving) {
            const float t = (s + 1) * kStep;
            const float now = (b.xMin + b.xMax) / 2;
            const float c = SweepCentre(b, now, t);
            lo += c - now;
            hi += c - now;
        }
        const size_t at = static_cast<size_t>(fill[s]++);
        out.lo[at] = lo;
        out.hi[at] = hi;
    };
    for (size_t i = 0; i < v.blocks.size(); ++i) {
        const BlockView& b = v.blocks[i];
        if (forward) {
            for (int s = enter[i]; s < leave[i]; ++s) place(b, s);
        } else {
            for (int s = 0; s < kHorizonSteps; ++s)
                if (!(reach[s] < b.zMin || back[s] > b.zMax)) place(b, s);
        }
    }
}

bool TapBot::Blocked(const Ahead& a, float x, int step) {
    if (std::fabs(x) + a.radius + kMargin >= a.halfWidth) return true;
    const float right = x + a.radius + kMargin, left = x - a.radius - kMargin;
    for (int i = a.first[step], end = a.first[step + 1]; i < end; ++i)
        if (right > a.lo[static_cast<size_t>(i)] && left < a.hi[static_cast<size_t>(i)]) return true;
    return false;
}

int TapBot::Survive(const Ahead& a, float x, float side, int step, int hold, int tapsLeft, float sideSpeed) const {
    // Plays the current motion until the next decision point, then tries going on and flipping.
    int s = step;
    for (int k = 0; k < hold && s < kHorizonSteps; ++k, ++s) {
        x += side * kStep;
        if (Blocked(a, x, s)) return s;
    }
    if (s >= kHorizonSteps) return kHorizonSteps;
    int best = Survive(a, x, side, s, kDecisionEvery, tapsLeft, sideSpeed);
    if (best >= kHorizonSteps || tapsLeft == 0) return best;
    const float flipped = side == 0 ? -sideSpeed : -side;
    return std::max(best, Survive(a, x, flipped, s, kDecisionEvery, tapsLeft - 1, sideSpeed));
}

bool TapBot::Decide(const RunView& v) const {
    thread_local Ahead a;
    LayOut(v, a);
    if (Survive(a, v.x, v.side, 0, kLeadSteps, kMaxPlannedTaps, v.sideSpeed) >= kHorizonSteps) return false;
    const float flipped = v.side == 0 ? -v.sideSpeed : -v.side;
    const int flip = Survive(a, v.x, flipped, 0, kDecisionEvery, kMaxPlannedTaps - 1, v.sideSpeed);
    if (flip >= kHorizonSteps) return true;
    // No tap now gets through; wait only if a tap a little later does.
    const int later = Survive(a, v.x, v.side, 0, kDecisionEvery, kMaxPlannedTaps, v.sideSpeed);
    return later < kHorizonSteps && flip > later;
}

int TapBot::ReactionFrames() {
    const int most = static_cast<int>(std::lround((1 - _skill) * 24));
    if (most <= 0) return 0;
    return std::uniform_int_distribution<int>(0, most)(_rng);
}

}  // namespace sim
