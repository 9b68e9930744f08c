/*
 * Runs object actions for the scene graphs as small effect functions over the object provider, the
 * prefab provider and the object pools. RegisterObjectActions pairs each effect with its parameter
 * declarations, and Add wraps it in an action that runs at once and, where asked, in a second one
 * that runs after a delay. The effects keep no state between runs: they read their parameters
 * through the state machine when they run and write new objects back into graph variables. Where
 * an effect takes several lists, they are matched by position.
 */
#include "game/match/BridgeObjectActions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameObjectProvider.h"
#include "game/core/KvUtilityScene.h"
#include "game/core/PrefabProvider.h"
#include "game/match/BridgeActionForms.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachine.h"
#include "platform/pool/PoolManager.h"

namespace bridge {

namespace {

using engine::ValueKind;
using fsm::Param;
using fsm::ParamDecl;

// The lists of one action may differ in length, so a position past the end reads as the empty
// string: with two objs and one parent tag, the second object gets "" as its tag.
std::string TextAt(const fsm::StateMachine& m, const std::vector<Param>& list, size_t i) {
    return i < list.size() ? list[i].ReadString(m) : std::string();
}


// An object without a matching variable is still made; only the reference to it is not kept.
void StoreAt(fsm::StateMachine& m, const std::vector<Param>& list, size_t i, engine::GameObject* obj) {
    if (i < list.size()) list[i].Write(m, engine::Value(obj));
}

// --- effects --------------------------------------------------------------------------------------

void Instance(fsm::StateMachine& m, const fsm::ParamSet& p) {
    PrefabProvider* prefabs = PrefabProvider::Instance();
    if (!prefabs) return;
    const std::vector<Param>& objs = p.List("objs");
    for (size_t i = 0; i < objs.size(); ++i) {
        engine::GameObject* made =
            prefabs->InstancePrefab(objs[i].ReadString(m), std::nullopt, TextAt(m, p.List("parents"), i));
        // A failed instance is not written, so the graph variable keeps whatever it held before.
        if (made) StoreAt(m, p.List("variable"), i, made);
    }
}

void PoolInstance(fsm::StateMachine& m, const fsm::ParamSet& p) {
    PrefabProvider* prefabs = PrefabProvider::Instance();
    if (!prefabs) return;
    const std::vector<Param>& objs = p.List("objs");
    for (size_t i = 0; i < objs.size(); ++i) {
        const std::optional<engine::TemplateRef> templ = prefabs->GetPrefabObject(objs[i].ReadString(m));
        const std::string poolName = TextAt(m, p.List("poolName"), i);
        // Skipping with continue keeps i in step with the other lists, so one bad entry does not
        // shift the pool names, tags or variables of the later ones.
        if (!templ || poolName.empty()) continue;
        const std::string tag = TextAt(m, p.List("parent"), i);
        // A tag that finds no object is handled like an empty one: the instance is spawned without
        // a parent.
        engine::GameObject* parent = tag.empty() ? nullptr : engine::Engine::Current().FindWithTag(tag);
        engine::GameObject* spawned =
            pool::PoolManager::Pools().Create(poolName).Spawn(*templ, parent ? parent->transform() : nullptr);
        if (!spawned) continue;
        // Only a parented instance has its pose reset; one without a parent keeps the pose that
        // Spawn gave it.
        if (parent) TransformExtension::Reset(spawned->transform());
        StoreAt(m, p.List("variable"), i, spawned);
    }
}

void Startup(fsm::StateMachine& m, const fsm::ParamSet& p) {
    GameObjectProvider* gop = GameObjectProvider::Instance();
    if (!gop) return;
    const std::vector<Param>& keys = p.List("keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string arg = TextAt(m, p.List("arg"), i);
        // An empty text becomes nullopt, so a graph cannot pass an empty string as a real
        // argument.
        gop->StartupObject(keys[i].ReadString(m),
                           arg.empty() ? std::nullopt : std::optional<engine::Value>(engine::Value(arg)));
    }
}

void Quit(fsm::StateMachine& m, const fsm::ParamSet& p) {
    GameObjectProvider* gop = GameObjectProvider::Instance();
    if (!gop) return;
    const bool disable = p.Get("forcedDisable").ReadBool(m);
    for (const std::string& key : ParamTexts(m, p.List("keys"))) {
        if (disable)
            gop->DisableObject(key);
        else
            gop->QuitObject(key);
    }
}

void QuitAll(fsm::StateMachine& m, const fsm::ParamSet& p) {
    GameObjectProvider* gop = GameObjectProvider::Instance();
    if (!gop) return;
    const std::vector<std::string> except = ParamTexts(m, p.List("exceptObj"));
    if (p.Get("forcedDisable").ReadBool(m))
        gop->DisableAllActivedObject(except);
    else
        gop->QuitAllActivedObject(except);
}

void Refresh(fsm::StateMachine& m, const fsm::ParamSet& p) {
    GameObjectProvider* gop = GameObjectProvider::Instance();
    if (!gop) return;
    for (const std::string& key : ParamTexts(m, p.List("keys"))) {
        const auto* list = gop->GetObjectList(key);
        if (!list) continue;
        for (const auto& obj : *list) {
            // Empty entries are passed over, and the break below ends the search at the first live
            // object, so further copies under the same key get no message.
            if (!obj) continue;
            obj->SendMessage("Refresh");
            break;
        }
    }
}

void Kill(fsm::StateMachine& m, const fsm::ParamSet& p) {
    for (const Param& obj : p.List("objs")) {
        // Get is reached only when the value holds an object pointer; a value of another kind is
        // skipped and the loop goes on.
        const engine::Value& v = obj.Read(m);
        if (v.Is<engine::GameObject*>()) GameObjectProvider::KillObject(v.Get<engine::GameObject*>());
    }
}

// --- registration ---------------------------------------------------------------------------------

ParamDecl Texts(const char* name) {
    return ParamDecl::Of(name, ValueKind::String).Optional().List();
}

ParamDecl Flag(const char* name) {
    return ParamDecl::Of(name, ValueKind::Bool).Optional(false);
}

// Each name is looked up separately before it is registered, so a repeated call keeps the earlier
// registrations, and a missing delayed form is still added when the immediate one exists.
void Add(fsm::ActionRegistry& registry, const std::string& name, std::vector<ParamDecl> decls, Effect effect,
         bool delayedForm) {
    if (!registry.Find(name)) {
        // The copy keeps actionInStateExit out of decls, which the delayed form extends below.
        // PMObjectQuit thus takes actionInStateExit, keys, forcedDisable, and PMObjectQuitDelay
        // takes keys, forcedDisable, time, realTime.
        std::vector<ParamDecl> immediate = decls;
        immediate.insert(immediate.begin(), Flag("actionInStateExit"));
        // The factory captures effect by value because the registry calls it after Add has
        // returned.
        registry.Register(name, immediate, [effect](const fsm::ParamSet& params) {
            return std::make_unique<EntryOrExitAction>(effect, params);
        });
    }
    if (!delayedForm || registry.Find(name + "Delay")) return;
    decls.push_back(ParamDecl::Of("time", ValueKind::Float));
    decls.push_back(Flag("realTime"));
    registry.Register(name + "Delay", decls, [effect](const fsm::ParamSet& params) {
        return std::make_unique<DelayedAction>(effect, params);
    });
}

}  // namespace

// The last argument of Add decides on the delayed form; pooled spawning, refreshing and killing
// pass false and exist only as immediate actions.
void RegisterObjectActions(fsm::ActionRegistry& registry) {
    const ParamDecl variables = ParamDecl::VariableOf("variable", ValueKind::Object).Optional().List();
    Add(registry, "PMInstance", {Texts("parents"), Texts("objs"), variables}, Instance, true);
    Add(registry, "PLInstance", {Texts("poolName"), Texts("objs"), Texts("parent"), variables}, PoolInstance,
        false);
    Add(registry, "PMObjectStartup", {Texts("keys"), Texts("arg")}, Startup, true);
    Add(registry, "PMObjectQuit", {Texts("keys"), Flag("forcedDisable")}, Quit, true);
    Add(registry, "PMObjectQuitAll", {Texts("exceptObj"), Flag("forcedDisable")}, QuitAll, true);
    Add(registry, "PMObjectRefresh", {Texts("keys")}, Refresh, false);
    Add(registry, "PMKillObject", {ParamDecl::Of("objs", ValueKind::Object).Optional().List()}, Kill, false);
}

}  // namespace bridge
