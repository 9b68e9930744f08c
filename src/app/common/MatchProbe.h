#pragma once
// What the simulator reads from the live match: the ball, the keeper, the target and the wall, found
// the way the match itself finds them (GameData's references, the scene's own objects), and what
// the ball touched during a kick.
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace app {
// The goal line; the target's surface, which the swipes aim at, lies just in front of it.
inline constexpr float kGoalLineZ = 52.6f;
inline constexpr float kAimSurfaceZ = 52.49f;
}  // namespace app

namespace app::probe {

std::optional<engine::Vec3> BallPosition();
// The target surface in front of the goal in play: the free-kick goal's, or the dribble goal's once
// the stadium stands at the end of the course.
float AimSurfaceZ();
float GoalLineZ();
// The keeper's chest, and the state his animator is in.
std::optional<engine::Vec3> KeeperChest();
std::string KeeperAnimState();
std::optional<engine::Vec3> KeeperPosition();

struct TargetView {
    engine::Vec3 centre{0};
    float radius = 0;  // half the target's scale
};
// None when the target is hidden (versus, or before the first kick is staged).
std::optional<TargetView> Target();

struct WallView {
    engine::Vec3 centre{0};  // the middle of the defenders, at chest height
    int size = 0;            // defenders standing
};
WallView Wall();

// The ball's flight as the ball planned it at the kick.
struct Launch {
    float flightTime = 0;
    float apex = 0;
    float curvePow = 0;
};
std::optional<Launch> BallLaunch();
std::optional<engine::Vec3> BallVelocity();

// Creates the versus opponent as the match room does and describes it ("name, level N").
bool CreateOpponent(std::string& description);

// Starts noting what the ball of this kick touches; Touched() names the first thing that stopped
// it: "Keeper", "Defense", "Post", "Net", "Wall", "Ground" or "" for nothing yet.
void WatchBall(engine::GameObject* ball);
std::string Touched();

}  // namespace app::probe
