/*
 * Keeps the action types a graph can name and gives validators a view of the graph being checked.
 * Failures are collected rather than thrown, so one validator can report several problems.
 */
#include "platform/fsm/ActionRegistry.h"

#include "platform/fsm/Graph.h"

namespace fsm {

// Both the graph and the state name are borrowed and must outlive this object.
ActionCheck::ActionCheck(const Graph& graph, std::string_view stateName)
    : _graph(graph), _stateName(stateName) {}

void ActionCheck::Fail(std::string message) {
    _failures.push_back(std::move(message));
}

std::optional<engine::ValueKind> ActionCheck::VariableKind(std::string_view name) const {
    int index = _graph.FindVariable(name);
    if (index < 0) return std::nullopt;
    // The kind comes from the initial value, so a variable starting empty yields ValueKind::None,
    // not nullopt.
    return _graph.variables[index].initial.Kind();
}

bool ActionCheck::HasState(std::string_view name) const {
    return _graph.FindState(name) >= 0;
}

bool ActionRegistry::Register(ActionType type) {
    if (type.name.empty() || !type.create || Find(type.name)) return false;
    _types.push_back(std::make_shared<const ActionType>(std::move(type)));
    return true;
}

bool ActionRegistry::Register(std::string name, std::vector<ParamDecl> params, ActionFactory create,
                              ActionValidator validate) {
    // Delegates so that both overloads apply the same checks.
    return Register(ActionType{std::move(name), std::move(params), std::move(create), std::move(validate)});
}

std::shared_ptr<const ActionType> ActionRegistry::Find(std::string_view name) const {
    for (const auto& type : _types)
        if (type->name == name) return type;
    return nullptr;
}

std::vector<std::string> ActionRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& type : _types) names.push_back(type->name);
    return names;
}

}  // namespace fsm
