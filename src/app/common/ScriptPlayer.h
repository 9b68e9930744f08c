#pragma once
// Plays an input script (app/common/InputScript.h) into a running game: tells, frame by frame, which
// pointer and key events are due. Waits end on the states the match graph enters, which the owner
// passes on with OnState; named points are looked up in the live match when their line plays.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/common/InputScript.h"
#include "platform/engine/HeadlessDriver.h"

namespace app {

// A whole swipe a script line drew, for reports.
struct ScriptSwipe {
    int64_t frame = 0;
    std::vector<engine::Vec2> points;
    std::string aim;  // the end point as the script named it, and the spin
};

// The match graph's ready screens and the states in which it awaits a kick.
bool IsReadyState(const std::string& state);
bool IsKickState(const std::string& state);

class ScriptPlayer {
  public:
    explicit ScriptPlayer(std::vector<ScriptLine> lines) : _lines(std::move(lines)) {}

    // The match graph entered `state` while frame `frame` was stepped.
    void OnState(const std::string& state, int64_t frame);
    // Appends the events to feed before frame `frame` is stepped; a swipe begun on this frame is
    // also added to `swipes` when given.
    void Pump(int64_t frame, std::vector<engine::InputEvent>& out, std::vector<ScriptSwipe>* swipes = nullptr);
    // Every line has played and every swipe has been drawn.
    bool Exhausted() const { return _next >= _lines.size() && _queue.empty(); }
    // Lines that could not play ("script line 7: @keeper is not in the match now").
    const std::vector<std::string>& Problems() const { return _problems; }

  private:
    void Play(const ScriptLine& l, int64_t frame, std::vector<engine::InputEvent>& out,
              std::vector<ScriptSwipe>* swipes);

    std::vector<ScriptLine> _lines;
    size_t _next = 0;
    int64_t _base = 0, _since = 0;
    std::vector<std::pair<std::string, int64_t>> _entries;
    std::deque<engine::InputEvent> _queue;
    std::vector<std::string> _problems;
};

}  // namespace app
