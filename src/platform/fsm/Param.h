#pragma once
// Action parameters: what an action type declares it takes (ParamDecl), and what a graph gave it
// (Param, ParamSet). A parameter is either a value written in the graph or a graph variable that is
// read, or written, when the action runs, so designers can wire actions together through variables.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Value.h"

namespace fsm {

class StateMachine;

// What an action type declares it takes; the loader checks every action of a graph against these.
struct ParamDecl {
    std::string name;
    // Required kind; ValueKind::None accepts any kind.
    engine::ValueKind kind = engine::ValueKind::None;
    bool required = true;
    // A JSON array of values, each checked against `kind`. An omitted optional list is empty.
    bool list = false;
    // Must name a graph variable ({"var": "name"}): for parameters the action writes to.
    bool variableOnly = false;
    // Takes its kind from an earlier parameter of the same action (a value assigned to a variable).
    std::string sameKindAs;
    // Used when an optional parameter is omitted; none leaves the parameter absent.
    engine::Value defaultValue;

    // A required parameter that may be a value or a variable of `kind`.
    static ParamDecl Of(std::string name, engine::ValueKind kind);
    // A required parameter that must be a variable of `kind` (None: any kind).
    static ParamDecl VariableOf(std::string name, engine::ValueKind kind = engine::ValueKind::None);
    ParamDecl& Optional(engine::Value fallback = {});
    ParamDecl& List();
    ParamDecl& SameKindAs(std::string other);
};

// One parameter of one action in a loaded graph.
class Param {
  public:
    // An absent parameter (optional, omitted, no default).
    Param() = default;
    static Param Literal(engine::Value value);
    static Param Variable(std::string name, int index, engine::ValueKind kind);

    bool IsSet() const { return _set; }
    bool IsVariable() const { return _variableIndex >= 0; }
    const std::string& VariableName() const { return _variableName; }
    int VariableIndex() const { return _variableIndex; }
    engine::ValueKind Kind() const { return _kind; }
    // The written value; none for variables and absent parameters.
    const engine::Value& LiteralValue() const { return _literal; }

    // The current value: the literal, or the variable as it is now in `machine`.
    const engine::Value& Read(const StateMachine& machine) const;
    // Lenient reads for actions that only need a number, a flag or a text.
    float ReadFloat(const StateMachine& machine) const { return Read(machine).AsFloat(); }
    int ReadInt(const StateMachine& machine) const { return Read(machine).AsInt(); }
    bool ReadBool(const StateMachine& machine) const { return Read(machine).AsBool(); }
    std::string ReadString(const StateMachine& machine) const { return Read(machine).AsString(); }
    // Stores into the variable; false when this is not a variable or the kind differs.
    bool Write(StateMachine& machine, const engine::Value& value) const;

  private:
    engine::Value _literal;
    std::string _variableName;
    int _variableIndex = -1;
    engine::ValueKind _kind = engine::ValueKind::None;
    bool _set = false;
};

// The parameters of one action, by name, as the loader resolved them.
class ParamSet {
  public:
    // The named parameter, or an absent one when the graph did not give it.
    const Param& Get(std::string_view name) const;
    // The named list parameter, or an empty list.
    const std::vector<Param>& List(std::string_view name) const;
    bool Has(std::string_view name) const;

    void Set(std::string name, Param param);
    void SetList(std::string name, std::vector<Param> params);

  private:
    struct Entry {
        std::string name;
        Param single;
        std::vector<Param> list;
    };
    const Entry* Find(std::string_view name) const;
    std::vector<Entry> _entries;
};

}  // namespace fsm
