/*
 * Connects tweens to the scene objects of the running engine. The shortcuts wrap a transform's
 * accessors in closures that hold a handle to the object, pass them to the current engine's tween
 * manager and tag the tween with the object as its target. Once the handle no longer resolves, the
 * getter falls back to a neutral value and the setter kills the tweens carrying that target. The
 * manager itself lives in an engine service that steps it from a frame hook.
 */
#include "platform/tween/EngineTweens.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace tween {
namespace {

// The engine's tween manager, advanced after the components' Update.
struct TweenService {
    explicit TweenService(engine::Engine& eng) {
        // The hook captures this and the engine by reference, so the service must stay at its
        // address and live as long as the hook can run.
        eng.AddHook(engine::Phase::Update, [this, &eng] {
            const auto& t = eng.time();
            manager.Update(t.deltaTime, t.unscaledDeltaTime);
        });
    }
    TweenManager manager;
};

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vec3;

// Wraps a transform accessor so the tween notices a destroyed object and stops writing to it.
template <class Get, class Set>
Tween Bind(GameObject* obj, Get get, Set set, float duration, const Vec3& to) {
    Handle<GameObject> h(obj);
    auto getter = [h, get]() -> Vec3 {
        GameObject* g = h.Get();
        return g ? get(g->transform()) : Vec3(0);
    };
    // Kept as a plain address because the handle yields nothing once the object is gone. It has to
    // be the same pointer that SetTarget receives below, or Kill would not find the tween.
    const void* key = obj;
    auto setter = [h, set, key](const Vec3& v) {
        if (GameObject* g = h.Get()) set(g->transform(), v);
        else Tweens().Kill(key);
    };
    return Tweens().To(getter, setter, to, duration).SetTarget(obj);
}

// Type-erased counterpart of the getter in Bind, used for paths, shakes and punches, with the same
// zero fallback for a destroyed object.
std::function<Vec3()> Getter(GameObject* obj, Vec3 (*get)(const Transform*)) {
    Handle<GameObject> h(obj);
    return [h, get]() { return h ? get(h->transform()) : Vec3(0); };
}
std::function<void(const Vec3&)> Setter(GameObject* obj, void (*set)(Transform*, const Vec3&)) {
    Handle<GameObject> h(obj);
    const void* key = obj;
    return [h, set, key](const Vec3& v) {
        if (GameObject* g = h.Get()) set(g->transform(), v);
        else Tweens().Kill(key);
    };
}

Vec3 GetLocalPos(const Transform* t) { return t->LocalPosition(); }
void SetLocalPos(Transform* t, const Vec3& v) { t->SetLocalPosition(v); }
Vec3 GetLocalEuler(const Transform* t) { return t->LocalEulerAngles(); }
void SetLocalEuler(Transform* t, const Vec3& v) { t->SetLocalEulerAngles(v); }
Vec3 GetScale(const Transform* t) { return t->LocalScale(); }
void SetScale(Transform* t, const Vec3& v) { t->SetLocalScale(v); }

}  // namespace

// Looks up the engine that is current at the time of the call. The setters above also come through
// here, so their Kill reaches the right manager only while the tween's own engine is current.
TweenManager& Tweens() { return engine::Engine::Current().Service<TweenService>().manager; }

Tween Move(GameObject* obj, const Vec3& to, float d) {
    return Bind(obj, [](Transform* t) { return t->Position(); }, [](Transform* t, const Vec3& v) { t->SetPosition(v); }, d, to);
}
Tween LocalMove(GameObject* obj, const Vec3& to, float d) {
    return Bind(obj, [](Transform* t) { return t->LocalPosition(); }, [](Transform* t, const Vec3& v) { t->SetLocalPosition(v); }, d, to);
}

// Works on quaternions instead of the Vec3 that Bind carries, converting the Euler target once, up
// front. A target of 370 degrees about one axis is therefore the same orientation as 10 degrees,
// without an extra turn.
static Tween RotateImpl(GameObject* obj, const Vec3& toEuler, float d, bool world) {
    Handle<GameObject> h(obj);
    auto getter = [h, world]() -> engine::Quat {
        if (!h) return engine::Quat(1, 0, 0, 0);
        return world ? h->transform()->Rotation() : h->transform()->LocalRotation();
    };
    const void* key = obj;
    auto setter = [h, world, key](const engine::Quat& q) {
        if (!h) {
            Tweens().Kill(key);
            return;
        }
        if (world) h->transform()->SetRotation(q);
        else h->transform()->SetLocalRotation(q);
    };
    return Tweens().To(getter, setter, engine::EulerToQuat(toEuler), d).SetTarget(obj);
}
Tween Rotate(GameObject* obj, const Vec3& e, float d) { return RotateImpl(obj, e, d, true); }
Tween LocalRotate(GameObject* obj, const Vec3& e, float d) { return RotateImpl(obj, e, d, false); }

Tween Scale(GameObject* obj, const Vec3& to, float d) {
    return Bind(obj, [](Transform* t) { return t->LocalScale(); }, [](Transform* t, const Vec3& v) { t->SetLocalScale(v); }, d, to);
}

Tween LocalPath(GameObject* obj, std::vector<Vec3> points, float d, PathOptions o) {
    return Tweens().Path(Getter(obj, GetLocalPos), Setter(obj, SetLocalPos), std::move(points), d, o).SetTarget(obj);
}
Tween ShakePosition(GameObject* obj, float d, float s, ShakeOptions o) {
    return Tweens().Shake(Getter(obj, GetLocalPos), Setter(obj, SetLocalPos), d, s, o).SetTarget(obj);
}
Tween ShakeRotation(GameObject* obj, float d, float s, ShakeOptions o) {
    // Shakes the local Euler angles as a plain Vec3, unlike LocalRotate, which goes through
    // quaternions.
    return Tweens().Shake(Getter(obj, GetLocalEuler), Setter(obj, SetLocalEuler), d, s, o).SetTarget(obj);
}
Tween ShakeScale(GameObject* obj, float d, float s, ShakeOptions o) {
    return Tweens().Shake(Getter(obj, GetScale), Setter(obj, SetScale), d, s, o).SetTarget(obj);
}
Tween PunchScale(GameObject* obj, const Vec3& p, float d, int vibrato, float elasticity) {
    return Tweens().Punch(Getter(obj, GetScale), Setter(obj, SetScale), p, d, vibrato, elasticity).SetTarget(obj);
}

int KillTweens(GameObject* obj, bool complete) { return Tweens().Kill(obj, complete); }

}  // namespace tween
