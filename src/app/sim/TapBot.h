#pragma once
// A player for the dribble run. It sees what a player sees: the ball, its sideways motion and the
// rows of blocks ahead (the still ones where they stand, the moving ones where they will be), and
// taps when the ball's present course runs into a block or off the course while a tap now still
// leaves a way through. Skill sets how late the finger follows the eye: skill 1 taps on the frame it
// decides, skill 0 up to 0.4 s later. The bot draws from its own generator, so it
// never shifts the game's random stream.
#include <cstdint>
#include <random>
#include <vector>

namespace sim {

// One block as the bot sees it, in world units on the course plane (x across, z along).
struct BlockView {
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;  // the block's collider footprint
    bool moving = false;
    // A moving block sweeps its footprint between centre - range and centre + range.
    float centre = 0, range = 0, speed = 0, dir = 0;
};

struct RunView {
    float x = 0, z = 0;  // the ball's centre
    float radius = 0.11f;
    float side = 0;           // current sideways velocity (0 before the first tap of a run)
    float sideSpeed = 1;      // the sideways speed a tap gives
    float forward = 1.5f;     // forward speed
    float halfWidth = 0.85f;  // the course's side boundaries stand at +-halfWidth
    std::vector<BlockView> blocks;
};

class TapBot {
  public:
    TapBot(uint32_t seed, float skill) : _rng(seed * 2246822519u + 7919u), _skill(skill) {}

    // Whether to tap now for this view.
    bool Decide(const RunView& view) const;
    // Frames between deciding and the finger going down.
    int ReactionFrames();
    float Skill() const { return _skill; }

    static constexpr float kStep = 1.f / 60.f;
    static constexpr int kHorizonSteps = 84;  // 1.4 s ahead
    static constexpr int kDecisionEvery = 6;  // later taps are planned every 0.1 s
    static constexpr int kMaxPlannedTaps = 4;
    // A tap the present course will need within this long is made now rather than left to the last
    // moment.
    static constexpr int kLeadSteps = 12;

  private:
    // The view's future laid out once per decision: the ball's z at each step is the same on every
    // path the search tries, so which blocks stand level with it, and where the moving ones will
    // be, is worked out once per step instead of once per path.
    struct Ahead {
        float radius = 0, halfWidth = 0;
        // The blocks level with the ball at step s are spans[first[s] .. first[s + 1]).
        int first[kHorizonSteps + 1] = {};
        std::vector<float> lo, hi;
    };
    void LayOut(const RunView& v, Ahead& out) const;
    // Steps of the view's future the ball survives holding `side` for `hold` steps from `step`, then
    // playing on as well as it can with at most `tapsLeft` more taps; kHorizonSteps when it comes
    // through.
    int Survive(const Ahead& a, float x, float side, int step, int hold, int tapsLeft, float sideSpeed) const;
    static bool Blocked(const Ahead& a, float x, int step);

    mutable std::mt19937 _rng;
    float _skill;
};

}  // namespace sim
