#pragma once
// Spawns an instance from a named object pool, at the button, at its parent or where the pool puts it.
#include <string>
#include <utility>
#include <vector>

#include "game/ui/KvButtonToAction.h"

class KvButtonToSpawn : public KvButtonToAction {
  public:
    enum class PositionType { OwnerPos = 0, ParentPos = 1, Ignore = 2 };

    std::string poolName;
    engine::TemplateRef prefabObj;
    engine::Handle<engine::GameObject> parentTransform;  // found by parentTag (or this object) when not set
    std::string parentTag;
    PositionType positionType = PositionType::OwnerPos;
    bool dontBeChild = false;

    void ButtonAct() override;
};

namespace engine {
template <>
struct EnumNames<KvButtonToSpawn::PositionType> {
    static const std::vector<std::pair<std::string, KvButtonToSpawn::PositionType>>* Get();
};
}  // namespace engine
