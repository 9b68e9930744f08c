#pragma once
// A player that aims at a point of the goal and swipes a path that carries it there. Skill 1 picks
// its point well, reads the wind and curls round the wall; skill 0 sprays the ball about. The bot
// draws from its own generator, so it never shifts the game's random stream.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "app/common/MatchProbe.h"
#include "platform/engine/Math.h"

namespace sim {

struct ShotView {
    bool versus = false;
    std::optional<engine::Vec3> target;  // the target's centre in single and mission matches
    float targetRadius = 0;
    engine::Vec3 ball{0};
    engine::Vec3 keeper{0};
    int wallSize = 0;
    engine::Vec3 wall{0};
    float wind = 0;       // GameData.CurrentWind
    float windDamp = 1;   // what the player's and ball's accuracy divide the wind by
    float maxSpin = 10;   // the spin the swipe input allows
};

struct ShotPlan {
    engine::Vec3 aim{0};  // on the goal line
    float spin = 0;       // degrees, as the swipe must read
    std::string intent;   // "target", "corner", "curl"
};

class SwipeBot {
  public:
    SwipeBot(uint32_t seed, float skill) : _rng(seed * 2654435761u + 12345u), _skill(skill) {}
    ShotPlan Plan(const ShotView& view);
    // Frames between the kick being awaited and the finger going down.
    int ReactionFrames();
    float Skill() const { return _skill; }

  private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }
    float Normal(float sigma) { return sigma > 0 ? std::normal_distribution<float>(0, sigma)(_rng) : 0; }
    std::mt19937 _rng;
    float _skill;
};

using app::kAimSurfaceZ;
using app::kGoalLineZ;

}  // namespace sim
