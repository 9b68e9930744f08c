#pragma once
// The closed-form model of a kick: one launch velocity and one constant sideways force per physics
// step, so that the ball rises to its apex, comes down at the target height and bends back onto the
// target over the predicted flight time. The model assumes 50 physics steps a second, a ball of mass
// 1 and no air drag; the ball's scene is set up to match.
#include "platform/engine/Math.h"

namespace kick {

struct BallLaunch {
    engine::Vec3 velocity{0};   // launch velocity, world units per second
    float curvePow = 0;         // sideways force per step (negative: towards the ball's left)
    float maxYPos = 0;          // apex height
    float timeToMax = 0;        // seconds from launch to the apex
    float totalFlightTime = 0;  // seconds from launch to the landing height
    int steps = 0;              // whole physics steps of the flight
};

// From `start` to `target` at `speed` km/h with `spin` degrees of side spin (positive starts right of
// the target and bends back left); `rangeOffset` lengthens the horizontal distance; `gravityY` is the
// engine's (negative) vertical gravity. A kick too weak for the distance falls short: the flight is
// capped at 1.8 s.
BallLaunch ComputeBallLaunch(const engine::Vec3& start, const engine::Vec3& target, float speed, float spin,
                             float rangeOffset, float gravityY);

// Ground distance (x, z) from the keeper to the straight line from the ball to the target; 0 when the
// keeper does not stand between them closely enough for the triangle to exist.
struct KeeperLine {
    float lenA = 0;  // ball to keeper
    float lenB = 0;  // keeper to target
    float lenC = 0;  // ball to target
    float indexF1 = 0;
    float lenH = 0;
};
KeeperLine KeeperDistanceToPath(const engine::Vec3& keeper, const engine::Vec3& ball,
                                const engine::Vec3& target);

}  // namespace kick
