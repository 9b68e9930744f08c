/*
 * Holds the ready-made actions and registers each under its name with declared parameters, a
 * factory and, for some, a validator. The validator judges what is fixed when a graph is loaded;
 * values behind a variable are read only once the action runs. An action copies its parameters
 * when built, reads them through its machine in OnEnter and OnUpdate, and ends by calling Finish.
 * The two delayed actions share Timer, and events go out through SendIfNamed, which lets an unset
 * or empty name pass silently.
 */
#include "platform/fsm/BuiltinActions.h"

#include <array>

#include "platform/fsm/StateMachine.h"

namespace fsm {

namespace {

using engine::ValueKind;

// Judges only literals, since a variable's value is not known at load time. A variable that turns
// out negative when read makes the timer done at once. Zero passes, and so does an unset
// parameter.
void RequireNotNegative(const ParamSet& params, const char* name, ActionCheck& check) {
    const Param& p = params.Get(name);
    if (p.IsSet() && !p.IsVariable() && p.LiteralValue().AsFloat() < 0)
        check.Fail(std::string("parameter '") + name + "' must not be negative");
}

// Counts game or unscaled time from the moment the state was entered.
class Timer {
  public:
    // Clears the elapsed time as well, so entering the state again waits the full duration.
    void Reset(float duration) {
        _duration = duration;
        _elapsed = 0;
    }
    // Adds the step first and tests afterwards. With a duration of 0.5 and steps of 0.2 the sum
    // goes 0.2, 0.4, 0.6, so the third call returns true; the overshoot is not carried anywhere.
    bool Advance(const StateMachine& machine, float dt, bool realTime) {
        _elapsed += realTime ? machine.RealDeltaTime() : dt;
        return Done();
    }
    // The >= makes a duration of zero done right after Reset, which lets OnEnter complete without
    // waiting for an update.
    bool Done() const { return _elapsed >= _duration; }

  private:
    float _duration = 0;
    float _elapsed = 0;
};

// Covers two silent cases: the parameter was left out, or it is a variable that holds an empty
// string when read.
void SendIfNamed(StateMachine& machine, const Param& event) {
    if (!event.IsSet()) return;
    std::string name = event.ReadString(machine);
    if (!name.empty()) machine.SendEvent(name);
}

// The delay is read once on entry, so changing its variable later does not move the deadline.
// realTime is read again on each update, so the choice of clock may change during the wait.
class SendEventAction : public Action {
  public:
    explicit SendEventAction(const ParamSet& p)
        : _event(p.Get("event")), _delay(p.Get("delay")), _realTime(p.Get("realTime")) {}

    void OnEnter() override {
        _timer.Reset(_delay.ReadFloat(Machine()));
        if (_timer.Done()) Fire();
    }
    void OnUpdate(float dt) override {
        if (_timer.Advance(Machine(), dt, _realTime.ReadBool(Machine()))) Fire();
    }

  private:
    // Sends before finishing, so the named event is handed to the machine ahead of any "FINISHED"
    // that the end of this action may bring about.
    void Fire() {
        SendIfNamed(Machine(), _event);
        Finish();
    }
    Param _event, _delay, _realTime;
    Timer _timer;
};

// everyFrame is read only on entry. When it is true Finish is never called, so this action keeps
// its state from completing and the state has to be left by some other event.
class SetVariableAction : public Action {
  public:
    explicit SetVariableAction(const ParamSet& p)
        : _variable(p.Get("variable")), _value(p.Get("value")), _everyFrame(p.Get("everyFrame")) {}

    void OnEnter() override {
        Assign();
        if (!_everyFrame.ReadBool(Machine())) Finish();
    }
    void OnUpdate(float) override { Assign(); }

  private:
    // Copies the value into a local before writing, so the write works from its own copy even when
    // both parameters name the same variable.
    void Assign() {
        engine::Value value = _value.Read(Machine());
        _variable.Write(Machine(), value);
    }
    Param _variable, _value, _everyFrame;
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

constexpr std::array<std::pair<std::string_view, CompareOp>, 6> kOps = {{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterEqual},
}};

// Matches the whole text, so "<" is not mistaken for the start of "<=" whatever the table order.
// On failure `out` keeps its old value.
bool ParseOp(std::string_view text, CompareOp& out) {
    for (const auto& [name, op] : kOps)
        if (name == text) {
            out = op;
            return true;
        }
    return false;
}

// Guards the ordering operators, which compare through AsDouble and so make sense only for these
// kinds.
bool IsNumeric(ValueKind kind) {
    return kind == ValueKind::Int || kind == ValueKind::Float || kind == ValueKind::Double;
}

// Like SetVariableAction it runs until the state is left when everyFrame is true. It then sends an
// event on each update, not only when the outcome changes.
class CompareAction : public Action {
  public:
    explicit CompareAction(const ParamSet& p)
        : _variable(p.Get("variable")),
          _value(p.Get("value")),
          _trueEvent(p.Get("trueEvent")),
          _falseEvent(p.Get("falseEvent")),
          _everyFrame(p.Get("everyFrame")) {
        // Parsed once, at construction, where no machine is at hand to read a variable; this is
        // why ValidateCompare insists on a literal. The result can be ignored because that
        // validator has already refused unknown operators.
        ParseOp(p.Get("op").LiteralValue().AsString(), _op);
    }

    void OnEnter() override {
        Test();
        if (!_everyFrame.ReadBool(Machine())) Finish();
    }
    void OnUpdate(float) override { Test(); }

  private:
    // Equality compares the values themselves and so serves any kind, while ordering goes through
    // double. With 3 in the variable, "<" and a value of 5, 3.0 < 5.0 holds and trueEvent is sent.
    // If the event for the outcome was not given, nothing is sent.
    void Test() {
        const engine::Value& a = _variable.Read(Machine());
        const engine::Value& b = _value.Read(Machine());
        bool result = false;
        switch (_op) {
            case CompareOp::Equal:
                result = a == b;
                break;
            case CompareOp::NotEqual:
                result = !(a == b);
                break;
            case CompareOp::Less:
                result = a.AsDouble() < b.AsDouble();
                break;
            case CompareOp::LessEqual:
                result = a.AsDouble() <= b.AsDouble();
                break;
            case CompareOp::Greater:
                result = a.AsDouble() > b.AsDouble();
                break;
            case CompareOp::GreaterEqual:
                result = a.AsDouble() >= b.AsDouble();
                break;
        }
        SendIfNamed(Machine(), result ? _trueEvent : _falseEvent);
    }
    Param _variable, _value, _trueEvent, _falseEvent, _everyFrame;
    CompareOp _op = CompareOp::Equal;
};

// The branch order matters: `parsed` has no value until ParseOp succeeds, and only the third
// branch reads it. So "<" on a string variable fails while "==" passes. Checking the kind of
// 'variable' is enough, because 'value' is declared to have the same one.
void ValidateCompare(const ParamSet& params, ActionCheck& check) {
    const Param& op = params.Get("op");
    CompareOp parsed;
    if (op.IsVariable()) {
        check.Fail("parameter 'op' must be written out, not taken from a variable");
    } else if (!ParseOp(op.LiteralValue().AsString(), parsed)) {
        check.Fail("parameter 'op' is '" + op.LiteralValue().AsString() + "'; use ==, !=, <, <=, > or >=");
    } else if (parsed != CompareOp::Equal && parsed != CompareOp::NotEqual &&
               !IsNumeric(params.Get("variable").Kind())) {
        check.Fail("operator '" + op.LiteralValue().AsString() + "' needs a number, but variable '" +
                   params.Get("variable").VariableName() + "' is " +
                   engine::ValueKindName(params.Get("variable").Kind()));
    }
    if (!params.Has("trueEvent") && !params.Has("falseEvent"))
        check.Fail("gives neither 'trueEvent' nor 'falseEvent'");
}

// Times itself as SendEventAction does, but finishEvent is optional; without it the action just
// finishes when the time is up.
class WaitAction : public Action {
  public:
    explicit WaitAction(const ParamSet& p)
        : _time(p.Get("time")), _realTime(p.Get("realTime")), _finishEvent(p.Get("finishEvent")) {}

    void OnEnter() override {
        _timer.Reset(_time.ReadFloat(Machine()));
        if (_timer.Done()) Done();
    }
    void OnUpdate(float dt) override {
        if (_timer.Advance(Machine(), dt, _realTime.ReadBool(Machine()))) Done();
    }

  private:
    void Done() {
        SendIfNamed(Machine(), _finishEvent);
        Finish();
    }
    Param _time, _realTime, _finishEvent;
    Timer _timer;
};

// The text is declared with kind None, so numbers, vectors or a variable reach ReadString as well
// as strings.
class LogAction : public Action {
  public:
    explicit LogAction(const ParamSet& p) : _text(p.Get("text")) {}

    void OnEnter() override {
        Machine().Log(_text.ReadString(Machine()));
        Finish();
    }

  private:
    Param _text;
};

// Each call of the factory builds a new object, so timers and parsed operators are not shared
// between instances.
template <class T>
ActionFactory Make() {
    return [](const ParamSet& params) { return std::make_unique<T>(params); };
}

}  // namespace

void RegisterBuiltinActions(ActionRegistry& registry) {
    registry.Register(
        "SendEvent",
        {ParamDecl::Of("event", ValueKind::String), ParamDecl::Of("delay", ValueKind::Float).Optional(0.f),
         ParamDecl::Of("realTime", ValueKind::Bool).Optional(false)},
        Make<SendEventAction>(), [](const ParamSet& params, ActionCheck& check) {
            // A variable cannot be judged here; if it is empty when the action fires, SendIfNamed
            // skips the event.
            const Param& event = params.Get("event");
            if (!event.IsVariable() && event.LiteralValue().AsString().empty())
                check.Fail("parameter 'event' is empty");
            RequireNotNegative(params, "delay", check);
        });
    // "variable" must be declared before "value": the loader reads parameters in this order and
    // looks up the kind of the first to check the second. The same holds for "Compare".
    registry.Register(
        "SetVariable",
        {ParamDecl::VariableOf("variable"), ParamDecl::Of("value", ValueKind::None).SameKindAs("variable"),
         ParamDecl::Of("everyFrame", ValueKind::Bool).Optional(false)},
        Make<SetVariableAction>());
    registry.Register(
        "Compare",
        {ParamDecl::VariableOf("variable"), ParamDecl::Of("op", ValueKind::String).Optional("=="),
         ParamDecl::Of("value", ValueKind::None).SameKindAs("variable"),
         ParamDecl::Of("trueEvent", ValueKind::String).Optional(),
         ParamDecl::Of("falseEvent", ValueKind::String).Optional(),
         ParamDecl::Of("everyFrame", ValueKind::Bool).Optional(false)},
        Make<CompareAction>(), ValidateCompare);
    registry.Register(
        "Wait",
        {ParamDecl::Of("time", ValueKind::Float), ParamDecl::Of("realTime", ValueKind::Bool).Optional(false),
         ParamDecl::Of("finishEvent", ValueKind::String).Optional()},
        Make<WaitAction>(),
        [](const ParamSet& params, ActionCheck& check) { RequireNotNegative(params, "time", check); });
    registry.Register("Log", {ParamDecl::Of("text", ValueKind::None)}, Make<LogAction>());
}

}  // namespace fsm
