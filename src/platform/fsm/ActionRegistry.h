#pragma once
// Action types by name. The host fills one registry with the built-in actions and its own, and the
// loader resolves every "type" of a graph against it, so a graph that names an action the game does
// not have fails when it is loaded rather than when the state is reached.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Value.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"

namespace fsm {

struct Graph;

// Handed to an action type's validator at load time: what the graph declares, and where to complain.
class ActionCheck {
  public:
    ActionCheck(const Graph& graph, std::string_view stateName);

    // Rejects the action; the message becomes part of the load error, after the file, graph, state
    // and action that it concerns.
    void Fail(std::string message);
    bool Failed() const { return !_failures.empty(); }
    const std::vector<std::string>& Failures() const { return _failures; }

    // The kind of a declared variable, or empty when the graph has no such variable.
    std::optional<engine::ValueKind> VariableKind(std::string_view name) const;
    bool HasState(std::string_view name) const;
    std::string_view StateName() const { return _stateName; }

  private:
    const Graph& _graph;
    std::string_view _stateName;
    std::vector<std::string> _failures;
};

using ActionFactory = std::function<std::unique_ptr<Action>(const ParamSet& params)>;
// Checks what the parameter declarations cannot say alone (ranges, combinations).
using ActionValidator = std::function<void(const ParamSet& params, ActionCheck& check)>;

struct ActionType {
    std::string name;
    std::vector<ParamDecl> params;
    ActionFactory create;
    ActionValidator validate;
};

class ActionRegistry {
  public:
    // False, and nothing registered, when the name is empty or taken or there is no factory.
    bool Register(ActionType type);
    bool Register(std::string name, std::vector<ParamDecl> params, ActionFactory create,
                  ActionValidator validate = {});

    // Shared so that loaded graphs stay usable after the registry is gone.
    std::shared_ptr<const ActionType> Find(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::vector<std::shared_ptr<const ActionType>> _types;
};

}  // namespace fsm
