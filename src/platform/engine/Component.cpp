#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    BumpStructureVersion();
    auto& eng = Engine::Current();
    if (enabled)
        eng.ActivateComponent(this);
    else
        eng.DeactivateComponent(this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

std::string Component::TypeName() const {
    const TypeInfo* t = TypeRegistry::Instance().FindByType(typeid(*this));
    return t ? t->name : "";
}

}  // namespace engine
