#pragma once
// Reaching components of the neighbouring free-kick pieces (the keeper, the outfits) by their
// registered type names, so staging a kick does not need their headers: a missing component or
// method is simply skipped, the way optional scene pieces are.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

namespace kick {

// The first live component whose registered type (or a registered base) is `typeName`, on `obj`
// or else on its descendants, depth first (a character's parts may sit on its model child).
engine::Component* FindNamedComponent(engine::GameObject* obj, const std::string& typeName);
// Calls `method` on that component; false when there is no such component or method.
bool CallNamed(engine::GameObject* obj, const std::string& typeName, const std::string& method,
               const std::vector<engine::Value>& args = {});
// Writes a registered field of that component from its content form; false when either is missing.
bool SetNamedField(engine::GameObject* obj, const std::string& typeName, const std::string& field,
                   const nlohmann::json& value);

}  // namespace kick
