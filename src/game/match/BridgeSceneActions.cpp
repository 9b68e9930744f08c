/*
 * Carries a graph through a change of scene or screen with two timed actions. The scene action
 * covers the screen, asks the engine to load, and then idles in its updates until the scene-loaded
 * callback sets loadEnd; only then can its timer uncover the screen and finish. The screen action
 * needs no callback: it restarts one provider object on entry and clears the open ones when its
 * timer ends. Both time themselves through Advance and look up the provider at each use instead of
 * keeping a pointer across a load.
 */
#include "game/match/BridgeSceneActions.h"
#include "game/match/BridgeActionForms.h"

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameObjectProvider.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachine.h"

namespace bridge {

namespace {

using engine::ValueKind;
using fsm::Param;
using fsm::ParamDecl;

// The cover is resolved anew on each call, so TurnOff reaches the one that is live after the load,
// which need not be the one that got TurnOn. Without a cover or such a method the transition
// simply runs uncovered.
void Cover(const char* method) {
    engine::Component* cover = ResolveTarget(kSceneTransitionType);
    if (!cover) return;
    if (const engine::MethodInfo* m = engine::TypeRegistry::Instance().FindMethod(*cover, method))
        m->invoke(*cover, {});
}

// Counts seconds the way both transitions do.
float Advance(float timer, float dt, bool realTime, float startTime) {
    // Real time is measured from startTime and ignores timer: entered at 10.0 and now at 10.2
    // gives 0.2. Game time adds up frames: 0.1 plus a dt of 0.02 gives 0.12.
    return realTime ? engine::Time::RealtimeSinceStartup() - startTime : timer + dt;
}

class SceneTransitionAction : public fsm::Action {
  public:
    explicit SceneTransitionAction(const fsm::ParamSet& p)
        : _sceneName(p.Get("sceneName")),
          _transtionTime(p.Get("transtionTime")),
          _finishEvent(p.Get("finishEvent")),
          _realTime(p.Get("realTime")),
          _startupObjs(p.List("startupObjs")) {}
    // An action can be destroyed without OnExit having run, so the listener is removed here as
    // well.
    ~SceneTransitionAction() override { Unsubscribe(); }

    void OnEnter() override {
        loadEnd = false;
        timer = 0;
        // The listener must be in place before LoadScene, or a load that ends inside that call
        // would go unnoticed and loadEnd would stay false.
        Subscribe();
        Cover("TurnOn");
        startTime = engine::Time::RealtimeSinceStartup();
        const std::string scene = _sceneName.ReadString(Machine());
        if (!engine::Engine::Current().LoadScene(scene)) {
            // The graph stays where it is, with the screen uncovered: a missing scene is a content
            // fault to report, not a black screen to wait behind.
            Unsubscribe();
            // loadEnd is still false on this path, so OnUpdate returns at its first check and
            // neither sends finishEvent nor finishes.
            Cover("TurnOff");
            Machine().Log("PMSceneTransition: no scene named '" + scene + "' in the scene list");
        }
    }
    void OnUpdate(float dt) override {
        if (!loadEnd) return;
        // With a limit of 0.15 and a load of 0.5 s, real time passes the limit on the first update
        // after the load; game time starts from 0 there and, at a dt of 0.1, passes it on the
        // second.
        timer = Advance(timer, dt, _realTime.ReadBool(Machine()), startTime);
        if (timer < _transtionTime.ReadFloat(Machine())) return;
        Cover("TurnOff");
        const std::string event = _finishEvent.IsSet() ? _finishEvent.ReadString(Machine()) : "";
        if (!event.empty()) Machine().SendEvent(event);
        Finish();
    }
    // Leaving the state during a load drops the callback, so a late load end does not close or
    // start objects for a state that is no longer active.
    void OnExit() override { Unsubscribe(); }

    float startTime = 0;
    float timer = 0;
    bool loadEnd = false;

  private:
    // A token that stands for the action in the listener. The listener holds it weakly, so once
    // Unsubscribe resets it, a callback that still arrives finds nothing to lock and does not
    // touch the action.
    struct Subscription {
        SceneTransitionAction* action;
    };

    void Subscribe() {
        // Entering again first drops the earlier listener, so an action has at most one.
        Unsubscribe();
        engine::Engine& eng = engine::Engine::Current();
        _subscription = std::make_shared<Subscription>(Subscription{this});
        std::weak_ptr<Subscription> weak = _subscription;
        _engineId = eng.Id();
        _listener = eng.AddSceneLoadedListener([weak](engine::Scene&, engine::LoadSceneMode) {
            if (auto s = weak.lock()) s->action->LevelLoadEnd();
        });
    }
    void Unsubscribe() {
        _subscription.reset();
        engine::Engine* eng = engine::Engine::TryCurrent();
        // The id check keeps a listener handle from being handed to a different engine than the
        // one that issued it.
        if (_listener && eng && eng->Id() == _engineId) eng->RemoveSceneLoadedListener(_listener);
        _listener = 0;
    }
    void LevelLoadEnd() {
        // One load is enough: unsubscribing first keeps later scene loads from running this again.
        // The token outlives the reset because the calling lambda still holds it locked.
        Unsubscribe();
        // Set before the provider check, so the transition can finish even without a provider.
        loadEnd = true;
        GameObjectProvider* gop = GameObjectProvider::Instance();
        if (!gop) return;
        // Must come before the start-up loop, or it would deactivate the objects just started.
        gop->DisableAllActivedObject();
        for (const std::string& name : ParamTexts(Machine(), _startupObjs)) gop->StartupObject(name);
    }

    Param _sceneName, _transtionTime, _finishEvent, _realTime;
    std::vector<Param> _startupObjs;
    std::shared_ptr<Subscription> _subscription;
    engine::HookId _listener = 0;
    uint64_t _engineId = 0;
};

class TransitionAction : public fsm::Action {
  public:
    explicit TransitionAction(const fsm::ParamSet& p)
        : _transitionObj(p.Get("transitionObj")),
          _transtionTime(p.Get("transtionTime")),
          _quitExceptObj(p.List("quitExceptObj")),
          _dontClear(p.Get("dontClear")),
          _forcedDisable(p.Get("forcedDisable")),
          _realTime(p.Get("realTime")) {}

    void OnEnter() override {
        timer = 0;
        startTime = engine::Time::RealtimeSinceStartup();
        if (GameObjectProvider* gop = GameObjectProvider::Instance()) {
            const std::string name = _transitionObj.ReadString(Machine());
            // Quitting first makes an object that is already open start over.
            gop->QuitObject(name);
            gop->StartupObject(name);
        }
    }
    void OnUpdate(float dt) override {
        timer = Advance(timer, dt, _realTime.ReadBool(Machine()), startTime);
        if (timer < _transtionTime.ReadFloat(Machine())) return;
        GameObjectProvider* gop = GameObjectProvider::Instance();
        // dontClear skips only the closing; the action finishes either way. transitionObj gets no
        // exemption of its own and stays open only if quitExceptObj names it.
        if (gop && !_dontClear.ReadBool(Machine())) {
            const std::vector<std::string> except = ParamTexts(Machine(), _quitExceptObj);
            if (_forcedDisable.ReadBool(Machine()))
                gop->DisableAllActivedObject(except);
            else
                gop->QuitAllActivedObject(except);
        }
        Finish();
    }

    float startTime = 0;
    float timer = 0;

  private:
    Param _transitionObj, _transtionTime;
    std::vector<Param> _quitExceptObj;
    Param _dontClear, _forcedDisable, _realTime;
};

}  // namespace

void RegisterSceneActions(fsm::ActionRegistry& registry) {
    const auto flag = [](const char* name) { return ParamDecl::Of(name, ValueKind::Bool).Optional(false); };
    const auto names = [](const char* name) {
        return ParamDecl::Of(name, ValueKind::String).Optional().List();
    };
    if (!registry.Find("PMSceneTransition"))
        registry.Register("PMSceneTransition",
                          {ParamDecl::Of("sceneName", ValueKind::String),
                           ParamDecl::Of("transtionTime", ValueKind::Float).Optional(0.15f),
                           ParamDecl::Of("finishEvent", ValueKind::String).Optional(), flag("realTime"),
                           names("startupObjs")},
                          [](const fsm::ParamSet& p) { return std::make_unique<SceneTransitionAction>(p); });
    if (!registry.Find("PMTransition"))
        registry.Register(
            "PMTransition",
            {ParamDecl::Of("transitionObj", ValueKind::String),
             ParamDecl::Of("transtionTime", ValueKind::Float).Optional(0.15f), names("quitExceptObj"),
             flag("dontClear"), flag("forcedDisable"), flag("realTime")},
            [](const fsm::ParamSet& p) { return std::make_unique<TransitionAction>(p); });
}

}  // namespace bridge
