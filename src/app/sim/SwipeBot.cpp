#include "app/sim/SwipeBot.h"

#include <algorithm>
#include <cmath>

namespace sim {

int SwipeBot::ReactionFrames() {
    return static_cast<int>(Uniform(40, 80));
}

ShotPlan SwipeBot::Plan(const ShotView& v) {
    ShotPlan p;
    const float s = _skill;
    // Where to put it: the target's inner circle when there is one worth the risk, else a corner
    // on the side the keeper is not.
    if (v.target && Uniform(0, 1) < 0.35f + 0.5f * s) {
        p.aim = *v.target;
        p.intent = "target";
    } else {
        const float side = v.keeper.x > 0.3f ? -1.f : v.keeper.x < -0.3f ? 1.f : (Uniform(0, 1) < 0.5f ? -1.f : 1.f);
        p.aim = engine::Vec3(side * Uniform(2.2f, 3.2f), Uniform(0.35f, 2.15f), kGoalLineZ);
        p.intent = "corner";
    }
    // A wall between the ball and the aim: bend round it. A positive spin starts the ball to the
    // right of the aim and brings it back to the left.
    p.spin = Uniform(-0.3f, 0.3f) * v.maxSpin;
    if (v.wallSize > 0) {
        const engine::Vec3 d = p.aim - v.ball;
        const float t = std::clamp((v.wall.z - v.ball.z) / std::max(d.z, 0.1f), 0.f, 1.f);
        const float passX = v.ball.x + d.x * t;
        const float halfWall = 0.325f * v.wallSize + 0.3f;
        if (std::fabs(passX - v.wall.x) < halfWall && p.aim.y < 2.0f) {
            p.spin = (passX >= v.wall.x ? 1.f : -1.f) * v.maxSpin * Uniform(0.7f, 1.f);
            p.intent = "curl";
        }
    }
    // The swipe input moves the aim by a fifth of the damped wind and takes the wind off the spin;
    // a good player leans against it.
    const float w = v.wind / v.windDamp;
    p.aim.x -= 0.2f * w * s;
    p.spin += w * s;
    // Hands are not perfect.
    const float sigma = 0.08f + (1 - s) * 0.9f;
    p.aim.x += Normal(sigma);
    p.aim.y = std::max(0.12f, p.aim.y + Normal(sigma * 0.7f));
    p.spin = std::clamp(p.spin + Normal((1 - s) * 4), -v.maxSpin, v.maxSpin);
    p.aim.z = kAimSurfaceZ;
    return p;
}

}  // namespace sim
