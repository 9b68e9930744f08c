#include "game/freekick/KeeperDivePlan.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"

namespace KeeperDive {

namespace {

constexpr float kSpinPull = 0.00066f;     // sideways pull of the spin, per squared degree
constexpr float kDeceptionBase = 25;        // chance in 100 at the edge of the deception spin
constexpr float kReach = 3.6f;            // half the goal mouth
constexpr float kLowReach = 2.4f;         // a low dive covers less ground
constexpr float kLongMoveShortening = 0.7f;
constexpr float kLateMin = 0.05f, kLateMax = 0.3f;

}  // namespace

float CalcAngle180(float angle) {
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

float DeceptionThreshold(float spin, float moveDis) {
    if (spin > kDeceptionSpin && moveDis < 0) return (spin - kDeceptionSpin) + kDeceptionBase;
    if (spin < -kDeceptionSpin && moveDis > 0) return (-kDeceptionSpin - spin) + kDeceptionBase;
    return 0;
}

KeeperHeight HeightOf(float y, float& addHeight) {
    addHeight = 0;
    if (y > 1.8f) {
        addHeight = std::clamp(y - 1.8f, 0.f, 0.7f);
        return KeeperHeight::Up;
    }
    if (y > 1.0f) {
        addHeight = std::clamp(y - 1.0f, 0.f, 0.4f);
        return KeeperHeight::Up;
    }
    if (y > 0.7f) return KeeperHeight::Mid;
    return KeeperHeight::Down;
}

const char* HeightName(KeeperHeight height) {
    switch (height) {
        case KeeperHeight::Up: return "up";
        case KeeperHeight::Mid: return "mid";
        case KeeperHeight::Down: return "down";
    }
    return "mid";
}

KeeperDivePlan Plan(const KeeperDiveInput& in) {
    KeeperDivePlan plan;
    const float side = in.sideAngle > 0 ? 1.f : -1.f;
    plan.moveDis = side * in.move + in.spin * std::abs(in.spin) * kSpinPull;

    // The draw is made only when the spin can fool him, so a plain kick leaves the stream as it was
    // for the reaction draw.
    if (const float threshold = DeceptionThreshold(in.spin, plan.moveDis); threshold > 0) {
        if (static_cast<float>(engine::Random::Range(0, 100)) < threshold) {
            plan.moveDis = -plan.moveDis;
            plan.fooled = true;
        }
    }

    plan.height = HeightOf(in.target.y, plan.addHeight);
    plan.animName = HeightName(plan.height);
    if (plan.moveDis > kMoveThreshold) {
        plan.animName += "Right";
        plan.moving = true;
    } else if (plan.moveDis < -kMoveThreshold) {
        plan.animName += "Left";
        plan.moving = true;
    }

    const bool low = plan.height == KeeperHeight::Down;
    if (std::abs(plan.moveDis) > kLongMove) {
        plan.moveDis -= plan.moveDis > 0 ? kLongMoveShortening : -kLongMoveShortening;
        plan.hitTime = in.flightTime - 0.6f - (low ? 0.1f : 0.f);
    } else {
        plan.hitTime = in.flightTime - 0.5f;
    }

    // Late with the chance c / (c + L); with no strength on either side he is never late.
    const int c = std::max(0, in.kickStrength), level = std::max(0, in.keeperLevel);
    if (engine::Random::Range(0, c + level) < c) {
        plan.late = true;
        plan.hitTime += engine::Random::Range(kLateMin, kLateMax);
    }

    if (plan.moving && !plan.fooled) {
        const float reach = low ? kLowReach : kReach;
        plan.endPosition = engine::Vec3(std::clamp(in.target.x, -reach, reach), 0, in.target.z);
    } else if (plan.moving) {
        // Fooled: one step the wrong way, to his left for a positive movement.
        plan.endPosition = in.keeperPosition + in.keeperRight * (plan.moveDis > 0 ? -1.f : 1.f);
    } else {
        plan.endPosition = in.keeperPosition;
    }
    return plan;
}

}  // namespace KeeperDive
