#pragma once
// The behaviour a state runs. A machine makes its own instance of every action of its graph, so an
// action may keep per-run state (timers, cached targets) in plain members.
namespace fsm {

class StateMachine;

class Action {
  public:
    virtual ~Action() = default;

    // The state was entered. Events sent from here are handled once the entry is complete.
    virtual void OnEnter() {}
    // Once a frame while the state is active and this action has not finished; dt in game seconds.
    virtual void OnUpdate(float /*dt*/) {}
    // The state is being left; called for finished actions too, since some act only on exit.
    virtual void OnExit() {}

    bool IsFinished() const { return _finished; }

  protected:
    // Marks the action done for this visit of the state. When every action of the state is done the
    // machine sends "FINISHED".
    void Finish() { _finished = true; }
    StateMachine& Machine() const { return *_machine; }

  private:
    friend class StateMachine;
    StateMachine* _machine = nullptr;
    bool _finished = false;
};

}  // namespace fsm
