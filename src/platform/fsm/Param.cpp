/*
 * Builds parameter declarations and resolved parameters, and looks parameters up by name. A Param
 * holds either a literal value or an index into a machine's variables, and Read and Write choose
 * between them by that index. A name that was never added to a ParamSet yields a shared absent
 * Param or an empty list, so callers need no null check.
 */
#include "platform/fsm/Param.h"

#include "platform/fsm/StateMachine.h"

namespace fsm {

ParamDecl ParamDecl::Of(std::string name, engine::ValueKind kind) {
    ParamDecl decl;
    decl.name = std::move(name);
    decl.kind = kind;
    return decl;
}

ParamDecl ParamDecl::VariableOf(std::string name, engine::ValueKind kind) {
    ParamDecl decl = Of(std::move(name), kind);
    decl.variableOnly = true;
    return decl;
}

ParamDecl& ParamDecl::Optional(engine::Value fallback) {
    required = false;
    defaultValue = std::move(fallback);
    return *this;
}

ParamDecl& ParamDecl::List() {
    list = true;
    return *this;
}

ParamDecl& ParamDecl::SameKindAs(std::string other) {
    sameKindAs = std::move(other);
    return *this;
}

Param Param::Literal(engine::Value value) {
    Param p;
    // The kind is read before the value is moved out, since a moved-from value may no longer
    // report it.
    p._kind = value.Kind();
    p._literal = std::move(value);
    p._set = true;
    return p;
}

Param Param::Variable(std::string name, int index, engine::ValueKind kind) {
    Param p;
    p._variableName = std::move(name);
    p._variableIndex = index;
    p._kind = kind;
    p._set = true;
    return p;
}

// For a variable this is a reference to the machine's own slot, so a later write shows through it.
const engine::Value& Param::Read(const StateMachine& machine) const {
    if (IsVariable()) return machine.VariableAt(_variableIndex);
    return _literal;
}

bool Param::Write(StateMachine& machine, const engine::Value& value) const {
    if (!IsVariable()) return false;
    return machine.SetVariableAt(_variableIndex, value);
}

const ParamSet::Entry* ParamSet::Find(std::string_view name) const {
    // The first match wins: after two Sets of one name, Get still returns the earlier.
    for (const Entry& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

const Param& ParamSet::Get(std::string_view name) const {
    static const Param absent;
    const Entry* e = Find(name);
    return e ? e->single : absent;
}

const std::vector<Param>& ParamSet::List(std::string_view name) const {
    static const std::vector<Param> empty;
    const Entry* e = Find(name);
    return e ? e->list : empty;
}

bool ParamSet::Has(std::string_view name) const {
    const Entry* e = Find(name);
    // A list given as empty counts as not there.
    return e && (e->single.IsSet() || !e->list.empty());
}

void ParamSet::Set(std::string name, Param param) {
    _entries.push_back(Entry{std::move(name), std::move(param), {}});
}

void ParamSet::SetList(std::string name, std::vector<Param> params) {
    _entries.push_back(Entry{std::move(name), Param{}, std::move(params)});
}

}  // namespace fsm
