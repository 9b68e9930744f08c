#include "game/match/control/StageCalls.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/engine/TypeRegistry.h"

namespace stage {

namespace {

engine::Component* FindBelow(engine::GameObject* obj, std::type_index type) {
    for (const auto& owned : obj->Components()) {
        engine::Component& c = *owned;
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

std::vector<engine::GameObject*> ReadObjectList(const std::string& type, const std::string& field) {
    std::vector<engine::GameObject*> out;
    engine::Component* target = bridge::ResolveTarget(type);
    if (!target) return out;
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().FindByType(typeid(*target));
    const engine::FieldInfo* f = info ? info->FindField(field) : nullptr;
    if (!f) return out;
    // The field's content form names each object through the context, which hands the objects back.
    std::vector<const engine::GameObject*> seen;
    engine::SaveContext ctx{[&seen](const engine::GameObject* go) {
        seen.push_back(go);
        return nlohmann::json(seen.size() - 1);
    }};
    const nlohmann::json list = f->write(*target, ctx);
    if (!list.is_array()) return out;
    for (const nlohmann::json& entry : list) {
        const bool named = entry.is_number_unsigned() && entry.get<size_t>() < seen.size();
        out.push_back(named ? const_cast<engine::GameObject*>(seen[entry.get<size_t>()]) : nullptr);
    }
    return out;
}

bool Exists(const std::string& type) {
    return bridge::ResolveTarget(type) != nullptr;
}

}  // namespace stage
