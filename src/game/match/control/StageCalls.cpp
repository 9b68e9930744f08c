/*
 * Turns a type name and a method name into a call on a live component. CallOn resolves the type,
 * searches the object's tree, then resolves the method, and gives nullopt at the first of these
 * that fails.
 */
#include "game/match/control/StageCalls.h"

#include <typeindex>

#include "platform/engine/TypeRegistry.h"

namespace stage {

namespace {

// Depth first: an object's own components come before its children's, and the first match wins.
engine::Component* FindBelow(engine::GameObject* obj, std::type_index type) {
    for (const auto& owned : obj->Components()) {
        engine::Component& c = *owned;
        // The exact dynamic type is compared, so a component of a derived class does not match its
        // base's name.
        if (c.Alive() && std::type_index(typeid(c)) == type) return &c;
    }
    for (engine::Transform* child : obj->transform()->Children())
        if (engine::Component* c = FindBelow(child->gameObject(), type)) return c;
    return nullptr;
}

}  // namespace

std::optional<engine::Value> CallOn(engine::GameObject* obj, const std::string& type,
                                    const std::string& method, const std::vector<engine::Value>& args) {
    if (!obj) return std::nullopt;
    const auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* info = registry.Find(type);
    if (!info) return std::nullopt;
    engine::Component* target = FindBelow(obj, info->type);
    if (!target) return std::nullopt;
    const engine::MethodInfo* m = registry.FindMethod(*target, method);
    if (!m) return std::nullopt;
    return m->invoke(*target, args);
}

bool Exists(const std::string& type) {
    return bridge::ResolveTarget(type) != nullptr;
}

}  // namespace stage
