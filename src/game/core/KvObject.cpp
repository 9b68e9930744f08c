/*
 * Carries out the open, close and destroy steps of KvObject and makes them callable by name.
 * Startup, Quit and Kill act on the whole game object, not just on the component.
 * RegisterLifecycleTypes enters the types in the type registry, with one template supplying the
 * members that KvObject kinds share.
 */
#include "game/core/KvObject.h"

#include "game/core/KvAnimateClose.h"
#include "game/core/KvPairControl.h"
#include "game/core/KvPersist.h"
#include "game/core/KvSimpleDespawn.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

void KvObject::Startup() {
    SetEnabled(true);
    gameObject()->SetActive(true);
}

void KvObject::Startup(const engine::Value& arg) {
    (void)arg;
    // Goes through the virtual call, so a subclass that overrides only the plain Startup still
    // runs its own version when an argument is passed.
    Startup();
}

void KvObject::Quit() {
    // An object that is not active in the hierarchy takes the immediate path even with the flag
    // set. With the base routine, the object is still active when Quit returns from the other
    // path.
    if (isQuitUsingCoroutine && gameObject()->ActiveInHierarchy())
        StartRoutine(QuitCoroutine());
    else
        gameObject()->SetActive(false);
}

void KvObject::Kill() { DestroyObject(); }

// Not virtual, so a subclass that overrides Kill can destroy the object from there without calling
// itself again.
void KvObject::DestroyObject() {
    auto& eng = engine::Engine::Current();
    if (engine::Time::TimeScale() > 0)
        eng.Destroy(gameObject(), 0.001f);
    else
        eng.Destroy(gameObject());
}

// The co_return is what makes this a coroutine, one with nothing to wait for.
engine::Routine KvObject::StartupCoroutine() { co_return; }

engine::Routine KvObject::QuitCoroutine() {
    co_await engine::EndOfFrame{};
    gameObject()->SetActive(false);
}

// Returns the builder so that callers can chain their own fields. Startup is overloaded, hence the
// lambda that picks by argument. A kind that overrides one overload also needs "using
// KvObject::Startup", or the other is hidden and this does not compile.
template <class T>
static engine::TypeBuilder<T> RegisterKvObjectKind(const std::string& name) {
    return engine::TypeRegistry::Instance()
        .Register<T>(name)
        .Field("isQuitUsingCoroutine", &T::isQuitUsingCoroutine)
        .MethodCustom("Startup", {}, engine::ValueKind::None,
                      [](T& o, const std::vector<engine::Value>& args) {
                          if (args.empty() || args[0].IsNone()) o.Startup();
                          else o.Startup(args[0]);
                          return engine::Value();
                      })
        .MethodCustom("Quit", {}, engine::ValueKind::None, [](T& o, const std::vector<engine::Value>&) { o.Quit(); return engine::Value(); })
        .MethodCustom("Kill", {}, engine::ValueKind::None, [](T& o, const std::vector<engine::Value>&) { o.Kill(); return engine::Value(); })
        .Method("OnActionStart", &KvObject::ActionStart)
        .Method("OnActionImpact", &KvObject::ActionImpact)
        .Method("OnActionEnd", &KvObject::ActionEnd)
        .MethodCustom("Message", {engine::ValueKind::String}, engine::ValueKind::None,
                      [](T& o, const std::vector<engine::Value>& args) {
                          o.Message(args.empty() ? std::string() : args[0].AsString());
                          return engine::Value();
                      });
}

void RegisterLifecycleTypes() {
    RegisterKvObjectKind<KvObject>("KvObject");
    RegisterKvObjectKind<KvObjectWithID>("KvObjectWithID").Field("objectID", &KvObjectWithID::objectID);
    RegisterKvObjectKind<KvAnimateClose>("KvAnimateClose")
        .Field("anim", &KvAnimateClose::anim)
        .Field("quitDuration", &KvAnimateClose::quitDuration)
        .Field("quitAndDestory", &KvAnimateClose::quitAndDestory);
    RegisterKvObjectKind<KvAnimateDespawn>("KvAnimateDespawn")
        .Field("anim", &KvAnimateDespawn::anim)
        .Field("poolName", &KvAnimateDespawn::poolName);
    // The fields inherited from KvAnimateDespawn are listed again because the template adds only
    // the members common to KvObject.
    RegisterKvObjectKind<KvSimpleAnimateDespawn>("KvSimpleAnimateDespawn")
        .Field("anim", &KvSimpleAnimateDespawn::anim)
        .Field("poolName", &KvSimpleAnimateDespawn::poolName)
        .Field("destroyTime", &KvSimpleAnimateDespawn::destroyTime);
    RegisterKvObjectKind<KvSimpleObject>("KvSimpleObject");
    auto& r = engine::TypeRegistry::Instance();
    // From here on types bypass the template and get only what is listed, so KvObjectTurn has no
    // Startup, Quit or Kill by name.
    r.Register<KvObjectTurn>("KvObjectTurn").Method("TurnOff", &KvObjectTurn::TurnOff);
    r.Register<KvSimpleDespawn>("KvSimpleDespawn")
        .Field("destroyTime", &KvSimpleDespawn::destroyTime)
        .Field("poolName", &KvSimpleDespawn::poolName)
        .Field("disableToDespawn", &KvSimpleDespawn::disableToDespawn)
        .Field("isRealTime", &KvSimpleDespawn::isRealTime)
        .Method("Quit", &KvSimpleDespawn::Quit);
    r.Register<KvPairControl>("KvPairControl").Field("key", &KvPairControl::key).Field("val", &KvPairControl::val);
    r.Register<KvPersist>("KvPersist")
        .Field("killInNotStartScene", &KvPersist::killInNotStartScene)
        .Field("removeThisIfSameTagExist", &KvPersist::removeThisIfSameTagExist);
}
