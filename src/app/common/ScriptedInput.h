#pragma once
// An input script played into a running game: watches the match graph for the waits and hands out
// the events due before each frame. The game's --input (headless and in a window) uses this;
// soccer-sim, which watches the match graph for its own report, drives a ScriptPlayer directly.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/ScriptPlayer.h"
#include "platform/engine/HeadlessDriver.h"

namespace engine {
class Engine;
}
namespace fsm {
class StateMachine;
class StateGraphRunner;
}

namespace app {

// The match graphs' names, as the match scenes' runners call them.
inline constexpr const char* kMatchMachineName = "freekick";
inline constexpr const char* kDribbleMachineName = "dribble";

// The running match's graph runner, free kick or dribble; null outside a match.
fsm::StateGraphRunner* FindMatchRunner();

// Reads and parses a script file; on failure returns nothing and sets `error` ("cannot read input
// script 'F'" or "F: line N: reason").
std::optional<std::vector<ScriptLine>> ReadInputScript(const std::string& path, std::string& error);

class ScriptedInput {
  public:
    ScriptedInput(engine::Engine& engine, std::vector<ScriptLine> lines);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Appends the events to feed before frame `frame` is stepped. Call once a frame, in order.
    void Due(int64_t frame, std::vector<engine::InputEvent>& out);
    // Runs the script on a headless driver: the events of frame 1 now, then each frame's after
    // the frame before it.
    void Attach(engine::HeadlessDriver& driver);

    const ScriptPlayer& Player() const { return _player; }

  private:
    void Watch();

    engine::Engine& _engine;
    ScriptPlayer _player;
    fsm::StateMachine* _watched = nullptr;
    bool _sceneLoaded = true;
    uint64_t _loads = 0;
    int64_t _stepping = 0;  // the frame being stepped, for what the graph does inside it
    std::vector<std::pair<std::string, int64_t>> _entered;
};

}  // namespace app
