/*
 * Loads input scripts and plays them against the running match. The match machine's listener
 * queues each entered state with the frame being stepped, and the next Due passes the queue to the
 * player before asking it for events. A scene load only raises a flag; the search for a new
 * machine waits for the following Due.
 */
#include "app/common/ScriptedInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/fsm/StateMachine.h"

namespace app {

std::optional<std::vector<ScriptLine>> ReadInputScript(const std::string& path, std::string& error) {
    const auto text = engine::FileUtil::ReadAll(path);
    if (!text) {
        error = "cannot read input script '" + path + "'";
        return std::nullopt;
    }
    std::string why;
    auto lines = ParseInputScript(*text, why);
    if (!lines) error = path + ": " + why;
    return lines;
}

fsm::StateGraphRunner* FindMatchRunner() {
    if (auto* r = fsm::StateGraphRunner::Find(kMatchMachineName)) return r;
    return fsm::StateGraphRunner::Find(kDribbleMachineName);
}

ScriptedInput::ScriptedInput(engine::Engine& engine, std::vector<ScriptLine> lines)
    : _engine(engine), _player(std::move(lines)) {
    _loads = _engine.AddSceneLoadedListener([this](engine::Scene&, engine::LoadSceneMode) { _sceneLoaded = true; });
}

ScriptedInput::~ScriptedInput() {
    _engine.RemoveSceneLoadedListener(_loads);
    // The watched pointer is only compared until the current runner proves to hold the same
    // machine; without a match, or with another machine, the listener is left alone.
    if (auto* runner = FindMatchRunner(); runner && runner->Machine() == _watched && _watched)
        _watched->SetStateChangeListener(nullptr);
}

// The match machine is made with its scene: look for it once a scene has loaded.
void ScriptedInput::Watch() {
    if (!_sceneLoaded) return;
    _sceneLoaded = false;
    auto* runner = FindMatchRunner();
    if (!runner || runner->Machine() == _watched) return;
    _watched = runner->Machine();
    if (!_watched) return;
    _watched->SetStateChangeListener([this](const fsm::StateChange& c) {
        if (!c.to.empty()) _entered.push_back({std::string(c.to), _stepping});
    });
}

void ScriptedInput::Due(int64_t frame, std::vector<engine::InputEvent>& out) {
    Watch();
    for (const auto& [state, at] : _entered) _player.OnState(state, at);
    _entered.clear();
    _player.Pump(frame, out);
    // Set last, so changes during the coming step carry its number: after Due(5), a state entered
    // in step 5 is queued with 5 and reaches the player in Due(6).
    _stepping = frame;
}

void ScriptedInput::Attach(engine::HeadlessDriver& driver) {
    Due(_engine.time().frameCount + 1, driver.input);
    // A callback already on the driver is kept and runs first. The new one holds this object and
    // the driver by reference, so both must outlive its last call.
    driver.afterFrame = [this, &driver, previous = std::move(driver.afterFrame)](int64_t frame) {
        if (previous) previous(frame);
        Due(frame + 1, driver.input);
    };
}

}  // namespace app
