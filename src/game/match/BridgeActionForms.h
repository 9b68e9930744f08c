#pragma once
// The two shapes most bridge actions take: act once on entry (or on exit with
// `actionInStateExit`) and finish, or act once after `time` seconds in the state (real seconds
// with `realTime`) and finish. The effect is a plain function of the machine and the parameters.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/StateMachine.h"

namespace bridge {

// The text of every parameter of a list, each read from the machine's variables where it is bound.
inline std::vector<std::string> ParamTexts(const fsm::StateMachine& m, const std::vector<fsm::Param>& list) {
    std::vector<std::string> out;
    for (const fsm::Param& p : list) out.push_back(p.ReadString(m));
    return out;
}

using Effect = std::function<void(fsm::StateMachine& machine, const fsm::ParamSet& params)>;

class EntryOrExitAction : public fsm::Action {
  public:
    EntryOrExitAction(Effect effect, const fsm::ParamSet& params)
        : _effect(std::move(effect)), _params(params), _actionInStateExit(params.Get("actionInStateExit")) {}

    void OnEnter() override {
        _onExit = _actionInStateExit.IsSet() && _actionInStateExit.ReadBool(Machine());
        if (!_onExit) _effect(Machine(), _params);
        Finish();
    }
    void OnExit() override {
        if (_onExit) _effect(Machine(), _params);
    }

  private:
    Effect _effect;
    fsm::ParamSet _params;
    fsm::Param _actionInStateExit;
    bool _onExit = false;
};

class DelayedAction : public fsm::Action {
  public:
    DelayedAction(Effect effect, const fsm::ParamSet& params)
        : _effect(std::move(effect)),
          _params(params),
          _time(params.Get("time")),
          _realTime(params.Get("realTime")) {}

    void OnEnter() override {
        startTime = engine::Time::RealtimeSinceStartup();
        timer = 0;
        if (_time.ReadFloat(Machine()) <= 0) Act();
    }
    void OnUpdate(float dt) override {
        timer += _realTime.ReadBool(Machine()) ? Machine().RealDeltaTime() : dt;
        if (timer >= _time.ReadFloat(Machine())) Act();
    }

    float startTime = 0;  // real time of the entry
    float timer = 0;      // seconds counted in the state

  private:
    void Act() {
        _effect(Machine(), _params);
        Finish();
    }
    Effect _effect;
    fsm::ParamSet _params;
    fsm::Param _time, _realTime;
};

}  // namespace bridge
