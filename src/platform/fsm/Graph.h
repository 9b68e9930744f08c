#pragma once
// A loaded state graph: immutable, shared by every machine that runs it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Value.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/Param.h"

namespace fsm {

struct VariableDef {
    std::string name;
    // Also fixes the variable's kind for good.
    engine::Value initial;
};

struct ActionDef {
    std::shared_ptr<const ActionType> type;
    ParamSet params;
};

struct TransitionDef {
    std::string event;
    int target = -1;
};

struct StateDef {
    std::string name;
    std::vector<ActionDef> actions;
    std::vector<TransitionDef> transitions;
};

struct Graph {
    std::string name;
    // The file it came from, or the label given with a string; for messages.
    std::string source;
    std::vector<VariableDef> variables;
    std::vector<StateDef> states;
    int startState = -1;
    std::vector<TransitionDef> globalTransitions;

    int FindState(std::string_view stateName) const;
    int FindVariable(std::string_view variableName) const;
    // Where `event` leads from `state`: the state's own transition first, then a global one; -1 if
    // neither handles it.
    int Target(int state, std::string_view event) const;
};

}  // namespace fsm
