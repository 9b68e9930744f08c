/*
 * Runs counts and waits as components that remove themselves when done. A starter fills in the
 * component and calls Play; from then on Update gathers time, has Emit call the interval handler,
 * and calls Stop after the last step. Handlers are free to stop, restart or destroy the component
 * that calls them. For that reason the code around each call holds a handle to itself, runs a copy
 * of the handler, and compares _run and _removing before it goes on.
 */
#include "game/anim/KvAnimation.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

using engine::Engine;
using engine::GameObject;
using engine::Handle;

KvAnimation* KvAnimation::Reusable(GameObject* obj) {
    // One that is already on its way out would take the new run down with it.
    for (auto* a : obj->GetComponents<KvAnimation>())
        if (!a->_removing) return a;
    return nullptr;
}

Handle<KvAnimation> KvAnimation::AddCountAnim(GameObject* obj, int64_t startNum, int64_t endNum, int64_t step,
                                              float duration, bool overwrite,
                                              std::function<void(int64_t)> intervalHandler,
                                              std::function<void()> finishHandler, bool isRealTimeAnim,
                                              bool disableDestroy) {
    if (!obj) return {};
    KvAnimation* a = overwrite ? Reusable(obj) : nullptr;
    if (!a) a = obj->AddComponent<KvAnimation>();
    a->animType = AnimType::counting;
    a->stopAndDestroyObj = false;
    a->fromInt = startNum;
    a->toInt = endNum;
    a->totalDuration = duration;
    a->OnIntervalInt = std::move(intervalHandler);
    a->OnAnimFinish = std::move(finishHandler);
    a->speed = 1;
    a->dontDestroyAnim = disableDestroy;
    a->stepInt = step;
    a->curStep = 1;
    a->isRealTimeAnim = isRealTimeAnim;
    // Taken before Play, which can finish the run and destroy the component at once when both ends
    // are equal. The caller may therefore get back an empty handle.
    Handle<KvAnimation> h(a);
    a->Play();
    return h;
}

Handle<KvAnimation> KvAnimation::AddCountFloatAnim(GameObject* obj, float startNum, float endNum,
                                                   int64_t step, float duration, bool overwrite,
                                                   std::function<void(float)> intervalHandler,
                                                   std::function<void()> finishHandler, bool disableDestroy) {
    if (!obj) return {};
    KvAnimation* a = overwrite ? Reusable(obj) : nullptr;
    if (!a) a = obj->AddComponent<KvAnimation>();
    a->animType = AnimType::countingFloat;
    a->stopAndDestroyObj = false;
    a->fromFloat = startNum;
    a->toFloat = endNum;
    a->totalDuration = duration;
    a->OnIntervalFloat = std::move(intervalHandler);
    a->OnAnimFinish = std::move(finishHandler);
    a->speed = 1;
    a->dontDestroyAnim = disableDestroy;
    a->stepInt = step;
    a->curStep = 1;
    Handle<KvAnimation> h(a);
    a->Play();
    return h;
}

Handle<KvAnimation> KvAnimation::AddWaitAnim(GameObject* obj, float duration,
                                             std::function<void()> finishHandler, bool isRealTimeAnim,
                                             bool disableDestroy) {
    if (!obj) return {};
    auto* a = obj->AddComponent<KvAnimation>();
    a->animType = AnimType::wait;
    a->totalDuration = duration;
    a->curTime = 0;
    a->speed = 1;
    a->stopAndDestroyObj = false;
    a->OnAnimFinish = std::move(finishHandler);
    a->isRealTimeAnim = isRealTimeAnim;
    a->dontDestroyAnim = disableDestroy;
    Handle<KvAnimation> h(a);
    a->Play();
    return h;
}

Handle<KvAnimation> KvAnimation::AddWaitAnim(float duration, std::function<void()> finishHandler,
                                             bool isRealTimeAnim, bool disableDestroy) {
    GameObject* go = GameObject::Create("wait");
    Handle<KvAnimation> h =
        AddWaitAnim(go, duration, std::move(finishHandler), isRealTimeAnim, disableDestroy);
    // Setting this after the start is in time, because Play never finishes a wait itself; only a
    // later Update does.
    h->stopAndDestroyObj = true;
    return h;
}

void KvAnimation::Stop(GameObject* obj) {
    if (!obj) return;
    // Gathered as handles first: outside a frame a destroy runs at once, which could change the
    // object's components during the walk or take away one still to come.
    std::vector<Handle<KvAnimation>> all;
    for (auto* a : obj->GetComponents<KvAnimation>()) all.emplace_back(a);
    for (auto& a : all)
        if (a && !a->_removing) a->Remove(false);
}

void KvAnimation::Play() {
    ++_run;
    // A count with equal ends has nothing to step through: 5 to 5 emits 5 once and finishes inside
    // this call, without waiting for the duration. A wait never takes this path.
    const bool same = animType == AnimType::countingFloat ? fromFloat == toFloat
                      : animType == AnimType::counting    ? fromInt == toInt
                                                          : false;
    if (same) {
        Handle<KvAnimation> self(this);
        const uint64_t run = _run;
        if (animType == AnimType::countingFloat && OnIntervalFloat) {
            auto fn = OnIntervalFloat;  // the handler may replace the field it runs from
            fn(fromFloat);
        } else if (animType == AnimType::counting && OnIntervalInt) {
            auto fn = OnIntervalInt;
            fn(fromInt);
        }
        // Finishes only if the handler left this run alone. If it called Play again, _run has
        // moved on and the new run must not be stopped here.
        if (self && !_removing && _run == run) Stop();
        return;
    }
    if (animType != AnimType::wait) {
        // Zero steps would never reach the end value; a very short fade may round down to that.
        if (stepInt < 1) stepInt = 1;
        // A run of 2 s in 4 steps emits every 0.5 s, the first time after one interval and not at
        // the start.
        intervalDuration = totalDuration / static_cast<float>(stepInt);
    }
    animState = AnimState::play;
}

// The finish handler runs at most once for a component, since _removing is never cleared and a
// second call returns at once.
void KvAnimation::Stop() {
    if (_removing) return;
    animState = AnimState::wait;
    // Marked before the handler runs, so that a handler starting the next count on this object gets
    // a component of its own.
    _removing = true;
    // Read before the handler runs, because the component may be gone afterwards.
    const bool wholeObject = stopAndDestroyObj;
    Handle<KvAnimation> self(this);
    if (OnAnimFinish) {
        auto fn = OnAnimFinish;
        fn();
    }
    if (self) Remove(wholeObject);
}

void KvAnimation::Reset() {
    if (animType == AnimType::wait) return;
    curTime = 0;
    curStep = 1;
}

void KvAnimation::Remove(bool wholeObject) {
    // Set before the destroy, so that an OnDisable it sets off returns early and doesn't ask for a
    // second one.
    _removing = true;
    animState = AnimState::wait;
    Engine& eng = Engine::Current();
    if (wholeObject)
        eng.Destroy(gameObject());
    else
        eng.Destroy(this);
}

void KvAnimation::OnEnable() {
    // Restarts the real clock, so time spent disabled isn't counted in the next frame's step.
    oldRealTime = engine::Time::RealtimeSinceStartup();
}

// Drops the run without calling the finish handler.
void KvAnimation::OnDisable() {
    if (dontDestroyAnim || _removing || gameObject()->DestroyRequested()) return;
    _removing = true;
    animState = AnimState::wait;
    Engine& eng = Engine::Current();
    if (eng.InFrame()) {
        eng.Destroy(this);
        return;
    }
    // Outside a frame a destroy runs at once, and this may be the engine's own destroy of this
    // component calling in: leave it to the end of the next frame.
    auto id = std::make_shared<engine::HookId>(0);
    Handle<KvAnimation> self(this);
    *id = eng.AddHook(engine::Phase::EndOfFrame, [self, id] {
        // The id is shared with the hook because it is known only once AddHook has returned. The
        // hook takes itself off, so it runs once.
        Engine& e = Engine::Current();
        e.RemoveHook(*id);
        if (self) e.Destroy(self.Get());
    });
}

bool KvAnimation::Emit() {
    Handle<KvAnimation> self(this);
    const uint64_t run = _run;
    if (animType == AnimType::counting) {
        if (OnIntervalInt) {
            // The offset is cut toward zero: 0 to 10 in 4 steps emits 2, 5, 7 and 10, and 10 to 0
            // emits 8, 5, 3 and 0. Working from the start value each time keeps rounding from
            // adding up.
            const double span = static_cast<double>(toInt) - static_cast<double>(fromInt);
            const auto offset =
                static_cast<int64_t>(static_cast<double>(curStep) * span / static_cast<double>(stepInt));
            auto fn = OnIntervalInt;
            fn(fromInt + offset);
        }
    } else if (OnIntervalFloat) {
        // The last step is the end value itself, whatever single precision makes of the formula.
        const float value = curStep >= stepInt
                                ? toFloat
                                : fromFloat + (toFloat - fromFloat) * static_cast<float>(curStep) /
                                                  static_cast<float>(stepInt);
        auto fn = OnIntervalFloat;
        fn(value);
    }
    // The handle is tested first, since the other members can't be read once the component is
    // destroyed.
    return self && !_removing && _run == run;
}

void KvAnimation::Update() {
    // The clock is followed even while nothing plays, so that idle time isn't charged to a later
    // run.
    const float now = engine::Time::RealtimeSinceStartup();
    realDeltaTime = now - oldRealTime;
    oldRealTime = now;
    if (animState != AnimState::play || _removing) return;
    curTime += (isRealTimeAnim ? realDeltaTime : engine::Time::SmoothDeltaTime()) * speed;
    if (animType == AnimType::wait) {
        if (curTime > totalDuration) Stop();
        return;
    }
    if (curTime <= intervalDuration) return;
    // Starting from zero drops the surplus: 4 steps over 0.4 s at 0.25 s a frame take 4 frames, or
    // 1 s.
    curTime = 0;
    // On false the component may no longer exist, so nothing in it may be touched.
    if (!Emit()) return;
    ++curStep;
    // The finish handler thus runs in the same frame as the last step.
    if (curStep > stepInt) Stop();
}
