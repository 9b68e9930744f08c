#pragma once
// The goalkeeper's decision for one kick, kept apart from the body that plays it so the rules can
// be checked over many draws of the shared random stream.
//
// The keeper reads the kick the way a person would: which side of him the target lies (and how far
// the ball's straight path passes from him), how the spin bends it, how high it goes, and whether the
// kicker is strong enough to beat his reaction. A strongly bent ball can fool him into leaving for the
// side it starts on.
#include <string>

#include "platform/engine/Math.h"

struct KeeperDiveInput {
    float sideAngle = 0;          // degrees, -180..180: > 0 when the target lies on his left (+x facing the ball)
    float move = 0;               // ground distance from the keeper to the ball's straight path
    float spin = 0;               // kick spin in degrees (positive starts right of the target and bends left)
    engine::Vec3 target{0};       // the kick's target point
    float flightTime = 0;         // predicted flight time, seconds
    engine::Vec3 keeperPosition{0};
    engine::Vec3 keeperRight{1, 0, 0};  // his own right-hand direction when the kick is planned
    int kickStrength = 0;         // c: kicker's power plus ball power
    int keeperLevel = 1;          // L
};

enum class KeeperHeight { Down, Mid, Up };

struct KeeperDivePlan {
    std::string animName;  // "up", "mid" or "down", alone or followed by "Right" or "Left"
    KeeperHeight height = KeeperHeight::Mid;
    float moveDis = 0;     // planned sideways movement, sign = side
    float addHeight = 0;   // jump arc of a high dive
    float hitTime = 0;     // seconds after the kick at which the dive starts
    engine::Vec3 endPosition{0};
    bool moving = false;   // a dive to one side rather than in place
    bool fooled = false;   // the spin sent him the wrong way
    bool late = false;     // the kicker beat his reaction
};

namespace KeeperDive {

// Above this much spin (either way) a ball bending back across him may fool the keeper.
inline constexpr float kDeceptionSpin = 15;
inline constexpr float kMoveThreshold = 0.3f;  // less sideways movement than this is a dive in place
inline constexpr float kLongMove = 1;          // a dive longer than this starts earlier and reaches less

// An angle brought into -180..180 by adding or subtracting 360 once.
float CalcAngle180(float angle);
// Chance in 100 that the spin fools him, given the already planned movement; 0 when it cannot.
float DeceptionThreshold(float spin, float moveDis);
KeeperHeight HeightOf(float targetY, float& addHeight);
const char* HeightName(KeeperHeight height);

// Draws from the engine's shared random stream: once for the deception when it can happen, once for
// the reaction, and once more for the delay when he is late.
KeeperDivePlan Plan(const KeeperDiveInput& in);

}  // namespace KeeperDive
