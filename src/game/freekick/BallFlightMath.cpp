/*
 * Works a kick out from its flight time: range and speed give a time, the time gives an apex, and
 * the heights then give the vertical speed and the final flight time, on which the horizontal
 * speed and the bending force rest. The keeper's distance to the shot line comes from the side
 * lengths of a ground triangle. Both functions depend only on their arguments.
 */
#include "game/freekick/BallFlightMath.h"

#include <cmath>

namespace kick {

namespace {
constexpr float kStepsPerSecond = 50;
constexpr float kLongestFlight = 1.8f;  // seconds
constexpr float kLowestTarget = 0.1f;
}  // namespace

BallLaunch ComputeBallLaunch(const engine::Vec3& start, const engine::Vec3& target, float speed, float spin,
                             float rangeOffset, float gravityY) {
    BallLaunch out;
    const engine::Vec3 d(target.x - start.x, 0.f, target.z - start.z);
    const float distance = glm::length(d);

    // Degrees to radians, negated: for a target along +z, a spin of 10 turns the launch towards
    // +x.
    const float theta = -spin * 0.017453292f;
    engine::Vec3 dir(d.x * std::cos(theta) - d.z * std::sin(theta), 0.f,
                     d.x * std::sin(theta) + d.z * std::cos(theta));
    if (glm::dot(dir, dir) > 0) dir = glm::normalize(dir);

    // Only the part of the distance along the launch direction; the bending force covers the
    // sideways rest.
    float range = distance * std::fabs(std::cos(theta)) + rangeOffset;
    // 3.6 turns km/h into units per second, so a range of 20 at 72 km/h takes 1 s. A speed of 0 is
    // pushed over the limit and ends up with a range of 0.
    float t = speed > 0 ? range * 3.6f / speed : kLongestFlight + 1;
    if (t > kLongestFlight) {
        t = kLongestFlight;
        range = speed * kLongestFlight / 3.6f;
    }

    const float landing = std::max(target.y, kLowestTarget);
    // Height of a level flight lasting t: about 1.23 for 1 s at gravity -9.81. The next line keeps
    // the apex at least 0.1 above the landing height.
    const float apex = -0.125f * t * t * gravityY;
    out.maxYPos = apex < landing + 0.1f ? landing + 0.1f : apex;

    // A start above the apex (or no gravity) has no rise: clamp the radicands so the flight stays finite.
    const float rise = std::max(out.maxYPos - start.y, 0.f);
    const float fall = std::max(out.maxYPos - landing, 0.f);
    const float vy = std::sqrt(-2.f * gravityY * rise);
    out.timeToMax = gravityY < 0 ? std::sqrt(-2.f * rise / gravityY) : 0.f;
    const float fallTime = gravityY < 0 ? std::sqrt(-2.f * fall / gravityY) : 0.f;
    out.totalFlightTime = out.timeToMax + fallTime;

    // Divides by the final flight time and not by t, since a raised apex or unequal heights change
    // the duration.
    const float u = out.totalFlightTime > 0 ? range / out.totalFlightTime : 0.f;
    out.steps = static_cast<int>(out.totalFlightTime * kStepsPerSecond);
    // At 0.02 s a step, a force f on mass 1 shifts the ball by 0.0002 * n * (n - 1) * f over n
    // steps, which is 0.49 f for 50. Below two steps this is 0 and no force is set.
    const float stepPairs = 2.f * static_cast<float>(out.steps) * static_cast<float>(out.steps - 1) * 0.0001f;
    out.curvePow = stepPairs > 0 ? range * std::tan(theta) / stepPairs : 0.f;
    out.velocity = engine::Vec3(dir.x * u, vy, dir.z * u);
    return out;
}

KeeperLine KeeperDistanceToPath(const engine::Vec3& keeper, const engine::Vec3& ball,
                                const engine::Vec3& target) {
    const engine::Vec2 a(keeper.x, keeper.z), b(ball.x, ball.z), c(target.x, target.z);
    KeeperLine out;
    out.lenC = glm::length(b - c);
    out.lenA = glm::length(b - a);
    out.lenB = glm::length(a - c);
    // Sides lenA 3, lenB 4 and lenC 5 give indexF1 32, under 576 and a height lenH of 24 / 10 =
    // 2.4. A keeper exactly on the line leaves lenH at 0.
    if (out.lenC < out.lenA + out.lenB) {
        out.indexF1 = out.lenB * out.lenB - out.lenA * out.lenA + out.lenC * out.lenC;
        const float under = 4.f * out.lenB * out.lenB * out.lenC * out.lenC - out.indexF1 * out.indexF1;
        out.lenH = std::sqrt(std::max(under, 0.f)) / (2.f * out.lenC);
    }
    return out;
}

}  // namespace kick
