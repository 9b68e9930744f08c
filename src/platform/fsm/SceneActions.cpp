/*
 * Registers an action that holds a state until the active scene has a given name. It checks on
 * entry and again on each update until it finishes, reading the wanted name afresh each time, so a
 * name held in a graph variable may change during the wait.
 */
#include "platform/fsm/SceneActions.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/fsm/StateMachine.h"

namespace fsm {
namespace {

class WaitForSceneAction : public Action {
  public:
    explicit WaitForSceneAction(const ParamSet& p)
        : _scene(p.Get("scene")), _finishEvent(p.Get("finishEvent")) {}

    void OnEnter() override { Check(); }
    void OnUpdate(float) override { Check(); }

  private:
    void Check() {
        const engine::Scene* active = engine::Engine::Current().ActiveScene();
        if (!active || active->name != _scene.ReadString(Machine())) return;
        if (_finishEvent.IsSet()) {
            const std::string event = _finishEvent.ReadString(Machine());
            // Sent before Finish so that it queues ahead of FINISHED; if it changes the state,
            // that FINISHED is dropped as stale.
            if (!event.empty()) Machine().SendEvent(event);
        }
        Finish();
    }
    Param _scene, _finishEvent;
};

}  // namespace

void RegisterSceneActions(ActionRegistry& registry) {
    registry.Register("WaitForScene",
                      {ParamDecl::Of("scene", engine::ValueKind::String),
                       ParamDecl::Of("finishEvent", engine::ValueKind::String).Optional()},
                      [](const ParamSet& params) { return std::make_unique<WaitForSceneAction>(params); });
}

}  // namespace fsm
