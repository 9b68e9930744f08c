#include "app/common/ProgressTrace.h"

#include <memory>

#include "platform/engine/Scene.h"
#include "platform/fsm/StateGraphRunner.h"

namespace app {

void TraceProgress(engine::Engine& engine, std::function<void(const std::string&)> out) {
    auto sink = std::make_shared<std::function<void(const std::string&)>>(std::move(out));
    engine.AddSceneLoadedListener(
        [sink](engine::Scene& scene, engine::LoadSceneMode) { (*sink)("scene '" + scene.name + "' loaded"); });
    // Polled once a frame rather than subscribed: the graph's machine is made with its scene object
    // and may be rebuilt, while the name stays.
    auto last = std::make_shared<std::string>();
    engine.AddHook(engine::Phase::LateUpdate, [sink, last] {
        auto* runner = fsm::StateGraphRunner::Find(kMainMachineName);
        const std::string state = runner ? runner->ActiveStateName() : std::string();
        if (state == *last) return;
        *last = state;
        if (!state.empty()) (*sink)("main graph: state '" + state + "'");
    });
}

}  // namespace app
