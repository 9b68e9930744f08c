/*
 * Runs a graph as a queue of requests. Start, Stop, SendEvent and GoToPreviousState each append a
 * request, which is handled at once when the machine is idle and otherwise waits for the outer
 * call to reach it. Handle picks the target state and Enter makes it active. Update steps the
 * active actions first and drains the queue afterwards, so _current never changes while actions
 * are being looped over.
 */
#include "platform/fsm/StateMachine.h"

#include <cstdio>

namespace fsm {

static const std::string kNoState;

StateMachine::StateMachine(std::shared_ptr<const Graph> graph) : _graph(std::move(graph)) {
    for (const VariableDef& v : _graph->variables) _values.push_back(v.initial);
    _actions.resize(_graph->states.size());
    for (size_t s = 0; s < _graph->states.size(); ++s) {
        for (const ActionDef& def : _graph->states[s].actions) {
            std::unique_ptr<Action> action = def.type->create(def.params);
            // Set only after create returns, so an action's constructor cannot use its machine;
            // OnEnter is the first hook that can.
            action->_machine = this;
            _actions[s].push_back(std::move(action));
        }
    }
}

StateMachine::~StateMachine() = default;

void StateMachine::Start() {
    Submit({Request::Kind::Start, {}, 0});
}

void StateMachine::Stop() {
    Submit({Request::Kind::Stop, {}, 0});
}

void StateMachine::SendEvent(std::string_view event) {
    Submit({Request::Kind::Event, std::string(event), 0});
}

void StateMachine::GoToPreviousState() {
    Submit({Request::Kind::Previous, {}, 0});
}

void StateMachine::Update(float dt, float realDt) {
    if (_busy) {
        ReportError("graph '" + _graph->name + "': Update called from inside the machine; ignored");
        return;
    }
    if (!IsRunning()) return;
    _busy = true;
    _dt = dt;
    _realDt = realDt;
    for (auto& action : ActiveActions())
        if (!action->IsFinished()) action->OnUpdate(dt);
    QueueFinishedIfDone();
    _busy = false;
    // The frame times stay set while the queue drains, so an OnEnter run by this frame's events
    // sees them too.
    RunQueue();
    _dt = 0;
    _realDt = 0;
}

void StateMachine::Submit(Request request) {
    _queue.push_back(std::move(request));
    if (!_busy) RunQueue();
}

void StateMachine::RunQueue() {
    _busy = true;
    int transitions = 0;
    while (!_queue.empty()) {
        // Taken off the queue before handling, as the listener and actions may append more; the
        // local request keeps the event text alive for them.
        Request request = std::move(_queue.front());
        _queue.pop_front();
        if (!Handle(request, transitions)) {
            _queue.clear();
            break;
        }
    }
    _busy = false;
}

bool StateMachine::Handle(const Request& request, int& transitions) {
    int target = -1;
    switch (request.kind) {
        case Request::Kind::Stop:
            if (IsRunning()) {
                ExitActive();
                std::string from = ActiveStateName();
                _current = -1;
                _previous = -1;
                if (_listener) _listener({from, {}, {}});
            }
            return true;
        case Request::Kind::Start:
            target = _graph->startState;
            break;
        case Request::Kind::Event:
            // A FINISHED raised on visit 3 is dropped if an event queued ahead of it has already
            // moved the machine to visit 4, even when that is the same state entered again.
            if (!IsRunning() || (request.visit != 0 && request.visit != _visit)) return true;
            target = _graph->Target(_current, request.event);
            break;
        case Request::Kind::Previous:
            if (!IsRunning()) return true;
            // Enter records the state being left, so after A to B this goes to A, and a second
            // call goes back to B.
            target = _previous;
            break;
    }
    if (target < 0) return true;
    // With the default of 256, the 257th transition is refused: the machine stays in the state it
    // reached, and RunQueue drops everything still waiting.
    if (++transitions > _maxTransitions) {
        ReportError(_graph->source + ": graph '" + _graph->name + "': stopped after " +
                    std::to_string(_maxTransitions) + " transitions in one call, in state '" +
                    ActiveStateName() + "' on '" + request.event +
                    "'; its events are going round in a cycle");
        return false;
    }
    if (IsRunning()) ExitActive();
    Enter(target, request.event, request.kind == Request::Kind::Start);
    return true;
}

void StateMachine::ExitActive() {
    for (auto& action : ActiveActions()) action->OnExit();
}

void StateMachine::Enter(int state, std::string_view event, bool restart) {
    std::string_view from = ActiveStateName();
    // A restart is a new run: there is nothing to go back to.
    _previous = restart ? -1 : _current;
    _current = state;
    // Visits count from 1, which leaves 0 free to mark requests not tied to a visit.
    ++_visit;
    _finishedSent = false;
    if (_listener) _listener({from, _graph->states[state].name, event});
    // Action objects are built once and reused on each visit, so old flags are cleared before
    // OnEnter, which may finish an action at once.
    for (auto& action : ActiveActions()) action->_finished = false;
    for (auto& action : ActiveActions()) action->OnEnter();
    QueueFinishedIfDone();
}

void StateMachine::QueueFinishedIfDone() {
    if (!IsRunning() || _finishedSent) return;
    for (auto& action : ActiveActions())
        if (!action->IsFinished()) return;
    _finishedSent = true;
    _queue.push_back({Request::Kind::Event, std::string(kFinishedEvent), _visit});
}

const std::string& StateMachine::ActiveStateName() const {
    return _current >= 0 ? _graph->states[_current].name : kNoState;
}

const std::string& StateMachine::PreviousStateName() const {
    return _previous >= 0 ? _graph->states[_previous].name : kNoState;
}

const engine::Value* StateMachine::Variable(std::string_view name) const {
    int index = _graph->FindVariable(name);
    return index >= 0 ? &_values[index] : nullptr;
}

bool StateMachine::SetVariable(std::string_view name, const engine::Value& value, std::string* error) {
    int index = _graph->FindVariable(name);
    if (index < 0) {
        if (error) *error = "graph '" + _graph->name + "' has no variable '" + std::string(name) + "'";
        return false;
    }
    if (!SetVariableAt(index, value)) {
        if (error)
            *error = "variable '" + std::string(name) + "' of graph '" + _graph->name + "' is " +
                     engine::ValueKindName(_values[index].Kind()) + ", not " +
                     engine::ValueKindName(value.Kind());
        return false;
    }
    return true;
}

bool StateMachine::SetVariableAt(int index, const engine::Value& value) {
    if (index < 0 || index >= static_cast<int>(_values.size())) return false;
    // Nothing is converted: an int offered to a float variable is refused and the old value stays.
    if (_values[index].Kind() != value.Kind()) return false;
    _values[index] = value;
    return true;
}

void StateMachine::Log(std::string_view line) const {
    if (_logSink) {
        _logSink(line);
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void StateMachine::ReportError(std::string message) {
    _lastError = std::move(message);
    Log("error: " + _lastError);
}

}  // namespace fsm
