#pragma once
// Reaching components by their registered type names, for scene pieces that may come from any
// library (the goal net's cloth): a missing component or method is simply skipped, the way optional
// scene pieces are.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

namespace kick {

// The first live component whose registered type (or a registered base) is `typeName`, on `obj`
// or else on its descendants, depth first (a character's parts may sit on its model child).
engine::Component* FindNamedComponent(engine::GameObject* obj, const std::string& typeName);
// Calls `method` on that component; false when there is no such component or method.
bool CallNamed(engine::GameObject* obj, const std::string& typeName, const std::string& method,
               const std::vector<engine::Value>& args = {});
}  // namespace kick
