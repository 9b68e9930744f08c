/*
 * Finds live components by type name for the bridge actions and calls their methods or reaches
 * their state machines. Readers registered by the targets sit in one process-wide map;
 * ResolveTarget tries the reader first and then searches the engine, and the other lookups build
 * on it.
 */
#include "game/match/BridgeTargets.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

namespace bridge {

namespace {

// The two readers are registered independently, so either may be empty and must be tested before
// it is called.
struct Target {
    InstanceReader instance;
    MachineReader machine;
};

std::map<std::string, Target>& Directory() {
    // Built on first use, so a registration made during static initialisation finds the map ready.
    static std::map<std::string, Target> directory;
    return directory;
}

const Target* Find(const std::string& typeName) {
    auto it = Directory().find(typeName);
    return it == Directory().end() ? nullptr : &it->second;
}

engine::Component* FirstLiveOfType(const std::string& typeName) {
    engine::Engine* eng = engine::Engine::TryCurrent();
    if (!eng) return nullptr;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
    if (!type) return nullptr;
    // The exact dynamic type is compared, so a component of a derived class does not match its
    // base's name.
    for (engine::Component* c : eng->FindObjectsOfType<engine::Component>())
        if (std::type_index(typeid(*c)) == type->type) return c;
    return nullptr;
}

}  // namespace

void RegisterSingleton(const std::string& typeName, InstanceReader instance) {
    Directory()[typeName].instance = std::move(instance);
}

void RegisterMachineOwner(const std::string& typeName, MachineReader machine) {
    Directory()[typeName].machine = std::move(machine);
}

void ClearTargets() {
    Directory().clear();
}

engine::Component* ResolveTarget(const std::string& typeName) {
    // A reader that answers null is no final answer: the search by type still follows.
    if (const Target* t = Find(typeName); t && t->instance)
        if (engine::Component* c = t->instance()) return c;
    return FirstLiveOfType(typeName);
}

std::optional<engine::Value> CallTargetMethod(const std::string& typeName, const std::string& method,
                                              const std::vector<engine::Value>& args) {
    engine::Component* target = ResolveTarget(typeName);
    if (!target) return std::nullopt;
    const engine::MethodInfo* info = engine::TypeRegistry::Instance().FindMethod(*target, method);
    if (!info) return std::nullopt;
    return info->invoke(*target, args);
}

fsm::StateGraphRunner* MachineOf(const std::string& typeName) {
    const Target* t = Find(typeName);
    if (!t || !t->machine) return nullptr;
    engine::Component* owner = ResolveTarget(typeName);
    return owner ? t->machine(*owner) : nullptr;
}

}  // namespace bridge
