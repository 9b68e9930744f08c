#pragma once
// Runs the engine without a window: a fixed frame time, input injected from a script, and the shared
// random generator seeded, so the same run gives the same result every time.
//
// Input script, one event a line ("#" starts a comment):
//   <frame> down <x> <y>     touch 0 (and mouse button 0) goes down at pixel (x, y)
//   <frame> move <x> <y>
//   <frame> up <x> <y>
//   <frame> key escape|backspace|space|return
// Events are fed before the frame with that number (frames count from 1).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Engine;

struct InputEvent {
    int64_t frame = 1;
    enum class Kind { Down, Move, Up, Key } kind = Kind::Down;
    Vec2 pos{0};
    std::string key;
};

// Parses a script; on a bad line returns nothing and sets `error` to "line N: reason".
std::optional<std::vector<InputEvent>> ParseInputScript(const std::string& text, std::string& error);

class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine) : _engine(engine) {}

    float frameTime = 1.f / 60.f;
    uint32_t seed = 1;
    std::vector<InputEvent> input;
    // Called after every frame (state dumps, bots).
    std::function<void(int64_t frame)> afterFrame;

    // Seeds the generator, then runs until `frames` frames have passed (0: until the game quits,
    // at most `maxFrames`). Returns the number of frames run.
    int64_t Run(int64_t frames, int64_t maxFrames = 1'000'000);

private:
    void Feed(const InputEvent& e);
    Engine& _engine;
};

}  // namespace engine
