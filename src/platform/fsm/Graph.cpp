/*
 * Looks up states, variables and transitions by name with linear scans, giving an index, or -1
 * when nothing matches.
 */
#include "platform/fsm/Graph.h"

namespace fsm {

int Graph::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int Graph::FindVariable(std::string_view variableName) const {
    for (size_t i = 0; i < variables.size(); ++i)
        if (variables[i].name == variableName) return static_cast<int>(i);
    return -1;
}

static int FindTransition(const std::vector<TransitionDef>& transitions, std::string_view event) {
    for (const TransitionDef& t : transitions)
        if (t.event == event) return t.target;
    return -1;
}

// A state's own transition hides a global one for the same event. An index outside the states,
// such as -1, skips the local lookup, so only global transitions apply.
int Graph::Target(int state, std::string_view event) const {
    if (state >= 0 && state < static_cast<int>(states.size())) {
        int local = FindTransition(states[state].transitions, event);
        if (local >= 0) return local;
    }
    return FindTransition(globalTransitions, event);
}

}  // namespace fsm
