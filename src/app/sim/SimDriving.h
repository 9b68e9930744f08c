#pragma once
// What every simulated match shares: the game started on a fresh engine up to the loading screen,
// pointer events fed the way a finger gives them, the match graph watched from scene to scene, and
// the result screen's way back to the menu pressed once the match graph has reached its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/sim/MatchRecord.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/Math.h"
#include "platform/fsm/StateMachine.h"

namespace sim {

struct Pointer {
    int64_t frame = 0;
    engine::InputEvent::Kind kind = engine::InputEvent::Kind::Down;
    engine::Vec2 pos{0};
    std::string key;
};

void Feed(engine::Engine& eng, const Pointer& p);
// A tap: down now, up two frames later.
void AddTap(int64_t frame, engine::Vec2 at, std::vector<Pointer>& out);
double CpuSeconds();
// The events of the match graph a report lists.
const std::set<std::string>& MatchEvents();
// The screen point of a world point through the match camera, in tenths of a pixel.
engine::Vec2 ScreenOf(const engine::Vec3& world);
engine::Vec2 ScreenCentre(engine::Engine& eng);
// The middle of a UI object on screen; none when it does not exist.
std::optional<engine::Vec2> ScreenCentreOf(engine::Engine& eng, const std::string& path);
// The application graph's state ("" before it runs).
std::string MainState();

// A fresh engine with the game started and run to the loading screen, by when the profile in
// `dataDir` is in. The game's random stream is seeded with `seed`.
std::unique_ptr<engine::Engine> StartToLoading(const std::string& dataDir, uint32_t seed, float frameTime);

// Steps a match from its set-up to the main menu, one fixed frame at a time.
struct MatchLoop {
    float frameTime = 1.f / 60.f;
    float maxGameTime = 900;
    // Pointer events due before `frame` is stepped.
    std::function<void(int64_t frame, std::vector<Pointer>& due)> pump;
    // A state change of the match graph, inside the step of `frame`.
    std::function<void(const fsm::StateChange& change, int64_t frame)> onChange;
    // After every step, before the states entered in it are handed on.
    std::function<void(int64_t frame)> afterStep;
    // Each state the match graph entered during the step, after the step.
    std::function<void(const std::string& state, int64_t frame)> onState;
    // Called once, when the graph enters "GameEnd".
    std::function<void()> onEnd;
    // Asked before each step: whether its CPU time goes to `timedCpuSeconds` (a benchmark times only
    // the frames it is about, without the bot's thinking in between).
    std::function<bool()> timeStep;
    // Times each unbroken run of timed frames as one stretch, from before its first step to after
    // its last frame's callbacks, instead of frame by frame: the process clock is a system call of
    // about a microsecond, which per frame is a fair share of a frame. The callbacks between the
    // steps are then in the figure, so a caller that wants this feeds recorded input.
    bool timeAsStretches = false;
    // Asked after each step: true ends the loop there.
    std::function<bool()> stop;
    double timedCpuSeconds = 0;
    int64_t timedFrames = 0;

    struct Outcome {
        int64_t endFrame = -1;  // the frame the match graph reached "GameEnd"
        bool backToMain = false;
    };
    // Match events are appended to `events`.
    Outcome Run(engine::Engine& e, std::vector<EventRecord>& events);
};

}  // namespace sim
