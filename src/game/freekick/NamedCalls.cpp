/*
 * Reaches a component by its registered type name, then calls a method or writes a field on it
 * through the type registry. CallNamed and SetNamedField both begin with FindNamedComponent and
 * answer false when a lookup fails.
 */
#include "game/freekick/NamedCalls.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace kick {

namespace {
bool IsOrDerives(const engine::TypeInfo* info, const std::string& typeName) {
    // Climbs from the component's own type through its bases; a null info skips the loop and gives
    // false.
    for (; info; info = info->base)
        if (info->name == typeName) return true;
    return false;
}
}  // namespace

engine::Component* FindNamedComponent(engine::GameObject* obj, const std::string& typeName) {
    if (!obj) return nullptr;
    const auto& registry = engine::TypeRegistry::Instance();
    for (const auto& owned : obj->Components()) {
        engine::Component& c = *owned;
        if (c.Alive() && IsOrDerives(registry.FindByType(typeid(c)), typeName)) return &c;
    }
    // The object's own components are all tried before any child, and a child's whole subtree
    // before its next sibling.
    for (engine::Transform* child : obj->transform()->Children())
        if (engine::Component* c = FindNamedComponent(child->gameObject(), typeName)) return c;
    return nullptr;
}

bool CallNamed(engine::GameObject* obj, const std::string& typeName, const std::string& method,
               const std::vector<engine::Value>& args) {
    engine::Component* c = FindNamedComponent(obj, typeName);
    if (!c) return false;
    const engine::MethodInfo* m = engine::TypeRegistry::Instance().FindMethod(*c, method);
    if (!m) return false;
    // The count and types of args are not checked here; they reach invoke as given.
    m->invoke(*c, args);
    return true;
}

bool SetNamedField(engine::GameObject* obj, const std::string& typeName, const std::string& field,
                   const nlohmann::json& value) {
    engine::Component* c = FindNamedComponent(obj, typeName);
    if (!c) return false;
    const engine::Component& comp = *c;
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().FindByType(typeid(comp));
    const engine::FieldInfo* f = info ? info->FindField(field) : nullptr;
    if (!f) return false;
    engine::LoadContext ctx;
    ctx.where.file = "runtime";
    // Only a ContentError becomes false; any other exception from read goes on to the caller.
    try {
        f->read(*c, value, ctx);
    } catch (const engine::ContentError&) {
        return false;  // the field has another shape than this caller expects: leave it
    }
    return true;
}

}  // namespace kick
