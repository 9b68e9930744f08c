#pragma once
// Runs one graph. Single-threaded and clock-free: time only advances through Update, so a run is
// the same every time for the same calls.
//
// Ordering rules a graph author can rely on:
// - A transition runs OnExit of every action of the old state, then OnEnter of every action of the
//   new one, in the order the graph lists them.
// - Events raised while the machine is busy (inside an action, a listener or a transition) wait in
//   a queue and are handled in the order raised as soon as the current step is complete: a state is
//   always fully entered, and a frame's update pass always reaches every action, before the next
//   event is looked at. Queued events are matched against whatever state is active by then.
// - Events the active state does not handle, and events sent before Start, are ignored. A state's
//   own transition wins over a global one for the same event.
// - When every action of a state has finished (at once for a state without actions) the machine
//   sends itself "FINISHED", once per visit. It is dropped if the state was left in the meantime.
// - A chain of transitions within one call is cut after MaxTransitionsPerCall, with an error report,
//   so a graph whose events cycle cannot hang the frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Value.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/Graph.h"

namespace engine {
class GameObject;
}

namespace fsm {

inline constexpr std::string_view kFinishedEvent = "FINISHED";

struct StateChange {
    // Empty when the machine starts.
    std::string_view from;
    // Empty when the machine stops.
    std::string_view to;
    // Empty for Start, Stop and GoToPreviousState.
    std::string_view event;
};

using StateChangeListener = std::function<void(const StateChange& change)>;
using LogSink = std::function<void(std::string_view line)>;

class StateMachine {
  public:
    explicit StateMachine(std::shared_ptr<const Graph> graph);
    // Does not call OnExit: Stop first when the active actions hold on to something.
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const Graph& Definition() const { return *_graph; }

    // Enters the start state; on a running machine, leaves the active state first. Variables keep
    // their values, so a host may set them before starting.
    void Start();
    // Leaves the active state (its actions' OnExit run) and stops handling events and frames.
    void Stop();
    bool IsRunning() const { return _current >= 0; }

    // One frame; dt in game seconds (scaled, usually 1/60), realDt unscaled seconds, for actions
    // that must keep running while the game is paused.
    void Update(float dt) { Update(dt, dt); }
    void Update(float dt, float realDt);
    // The frame times of the Update being run; 0 outside Update.
    float DeltaTime() const { return _dt; }
    float RealDeltaTime() const { return _realDt; }

    void SendEvent(std::string_view event);
    // Returns to the state that was active before the current one; ignored when there is none.
    void GoToPreviousState();

    // Empty when not running.
    const std::string& ActiveStateName() const;
    // Empty before the first transition.
    const std::string& PreviousStateName() const;

    // Null when the graph declares no such variable.
    const engine::Value* Variable(std::string_view name) const;
    // Empty when there is no such variable or it holds another kind.
    template <class T>
    std::optional<T> GetVariable(std::string_view name) const {
        const engine::Value* v = Variable(name);
        if (!v || !v->Is<T>()) return std::nullopt;
        return v->Get<T>();
    }
    // A variable keeps the kind the graph declared; false (and the reason in `error`, if given) for
    // an unknown name or another kind.
    bool SetVariable(std::string_view name, const engine::Value& value, std::string* error = nullptr);
    // By index into Definition().variables, for parameters resolved at load time.
    const engine::Value& VariableAt(int index) const { return _values[index]; }
    bool SetVariableAt(int index, const engine::Value& value);

    // Whatever the host attaches the machine to; the machine never looks at it.
    void SetOwner(engine::GameObject* owner) { _owner = owner; }
    engine::GameObject* Owner() const { return _owner; }

    void SetStateChangeListener(StateChangeListener listener) { _listener = std::move(listener); }
    // Where log lines and error reports go; standard error unless replaced.
    void SetLogSink(LogSink sink) { _logSink = std::move(sink); }
    void Log(std::string_view line) const;
    // Keeps the message as LastError and logs it with "error: " in front.
    void ReportError(std::string message);
    const std::string& LastError() const { return _lastError; }

    // Transitions allowed within one Start, Stop, Update, SendEvent or GoToPreviousState call.
    void SetMaxTransitionsPerCall(int count) { _maxTransitions = count; }
    int MaxTransitionsPerCall() const { return _maxTransitions; }

  private:
    struct Request {
        enum class Kind { Start, Stop, Event, Previous };
        Kind kind = Kind::Event;
        std::string event;
        // For "FINISHED": the visit it belongs to; 0 for events that apply to any state.
        std::uint64_t visit = 0;
    };

    void Submit(Request request);
    void RunQueue();
    bool Handle(const Request& request, int& transitions);
    void ExitActive();
    void Enter(int state, std::string_view event, bool restart);
    void QueueFinishedIfDone();
    std::vector<std::unique_ptr<Action>>& ActiveActions() { return _actions[_current]; }

    std::shared_ptr<const Graph> _graph;
    std::vector<std::vector<std::unique_ptr<Action>>> _actions;
    std::vector<engine::Value> _values;
    std::deque<Request> _queue;
    int _current = -1;
    int _previous = -1;
    std::uint64_t _visit = 0;
    bool _finishedSent = false;
    bool _busy = false;
    float _dt = 0;
    float _realDt = 0;
    int _maxTransitions = 256;
    engine::GameObject* _owner = nullptr;
    StateChangeListener _listener;
    LogSink _logSink;
    std::string _lastError;
};

}  // namespace fsm
