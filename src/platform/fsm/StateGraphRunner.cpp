/*
 * Connects state graphs to engine objects. Awake loads the graph through a cache and builds a
 * machine on it, OnEnable starts that machine, Update steps it with the frame's times and
 * OnDestroy stops it. The loaded graph is read-only and shared between runners, while variables
 * and the active state live in each machine. Before Awake there is no machine, and events sent
 * then are lost.
 */
#include "platform/fsm/StateGraphRunner.h"

#include <unordered_map>

#include "platform/engine/ContentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/BuiltinActions.h"
#include "platform/fsm/GraphLoader.h"
#include "platform/fsm/SceneActions.h"

namespace fsm {

ActionRegistry& GlobalActions() {
    static ActionRegistry* registry = [] {
        // Never deleted, so the registry stays usable while other statics are destroyed at exit.
        auto* r = new ActionRegistry();
        RegisterBuiltinActions(*r);
        RegisterSceneActions(*r);
        return r;
    }();
    return *registry;
}

namespace {
// Graphs are read once per content path and shared by every machine that runs them.
std::shared_ptr<const Graph> LoadCached(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<const Graph>> cache;
    const std::string file = path.ends_with(".json") ? path : path + ".json";
    const std::string full = engine::Resources::FullPath(file);
    // The key is the resolved path, so "intro" and "intro.json" share one entry. Failures throw
    // before anything is stored, so a later call tries again.
    const std::string key = full;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (full.empty() || !engine::Resources::Exists(file)) throw engine::ContentError(file + ": state graph not found");
    GraphLoadResult r = LoadGraphFile(full, GlobalActions());
    if (!r) throw engine::ContentError(r.ErrorText());
    cache[key] = r.graph;
    return r.graph;
}
}  // namespace

void StateGraphRunner::Awake() {
    if (graph.empty())
        engine::ThrowContentError({"", Name(), "StateGraphRunner", "graph"}, "no state graph given");
    _machine = std::make_unique<StateMachine>(LoadCached(graph));
    // Set before Start can run, so the first OnEnter already sees the owner.
    _machine->SetOwner(gameObject());
}

void StateGraphRunner::OnEnable() {
    if (startOnEnable && _machine) _machine->Start();
}

void StateGraphRunner::Update() {
    if (!_machine) return;
    const float real = engine::Time::UnscaledDeltaTime();
    _machine->Update(realTime ? real : engine::Time::DeltaTime(), real);
}

void StateGraphRunner::OnDestroy() {
    if (_machine && _machine->IsRunning()) _machine->Stop();
}

const std::string& StateGraphRunner::MachineName() const {
    if (!machineName.empty() || !_machine) return machineName;
    return _machine->Definition().name;
}

void StateGraphRunner::SendEvent(const std::string& event) {
    if (_machine) _machine->SendEvent(event);
}

std::string StateGraphRunner::ActiveStateName() const { return _machine ? _machine->ActiveStateName() : ""; }

StateGraphRunner* StateGraphRunner::Find(const std::string& name) {
    // When several runners share a name, the first one the engine lists wins.
    for (auto* r : engine::Engine::Current().FindObjectsOfType<StateGraphRunner>())
        if (r->MachineName() == name) return r;
    return nullptr;
}

void RegisterFsmTypes() {
    engine::TypeRegistry::Instance()
        .Register<StateGraphRunner>("StateGraphRunner")
        .Field("graph", &StateGraphRunner::graph)
        .Field("machineName", &StateGraphRunner::machineName)
        .Field("startOnEnable", &StateGraphRunner::startOnEnable)
        .Field("realTime", &StateGraphRunner::realTime)
        .Method("SendEvent", &StateGraphRunner::SendEvent);
}

}  // namespace fsm
