#pragma once
// Owns and plays every tween. The game advances it once a frame with the scaled and the real frame
// time; each tween runs on one of them (scaled by default).
//
// Callbacks, getters and setters run inside the manager's calls and may create, kill, complete or
// restart any tween, the running one included: a killed tween stops at once and is freed when the
// outermost manager call returns, and a tween created during Update starts moving on the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

namespace tween {

namespace detail {
template <class Getter>
using GetterValue = std::decay_t<std::invoke_result_t<Getter&>>;
}

class TweenManager {
  public:
    using Vec3Getter = std::function<engine::Vec3()>;
    using Vec3Setter = std::function<void(const engine::Vec3&)>;

    TweenManager() = default;
    // Frees every tween without calling back: at teardown the objects they would call into may
    // already be gone.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing tween: `scaledDt` is the game clock's frame time (0 while the game is
    // paused), `unscaledDt` the real one, both in seconds. A call from inside a callback is ignored.
    void Update(float scaledDt, float unscaledDt);

    // Tweens the value behind `getter`/`setter` from what the getter gives when the tween starts to
    // `end` over `duration` seconds. The value type is the getter's: float, double, int, int64_t,
    // Vec2, Vec3, Vec4, Quat (turns the short way) or Color.
    template <class Getter, class Setter>
    Tween To(Getter&& getter, Setter&& setter, const detail::GetterValue<Getter>& end, float duration);
    // The same for a plain variable, which also becomes the tween's target.
    template <class T>
    Tween To(T* value, const std::type_identity_t<T>& end, float duration);
    // Between two fixed values, for numbers shown rather than stored: a counter that writes each
    // step into a label.
    template <class T, class Setter>
    Tween FromTo(Setter&& setter, const T& from, const std::type_identity_t<T>& to, float duration);

    // Moves along a path from the position at the start through `points`.
    Tween Path(Vec3Getter getter, Vec3Setter setter, std::vector<engine::Vec3> points, float duration,
               PathOptions options = {});
    // Shakes a position, rotation (Euler degrees) or scale around its value at the start and leaves
    // it there at the end; `strength` per axis, or the same on all three.
    Tween Shake(Vec3Getter getter, Vec3Setter setter, float duration, const engine::Vec3& strength,
                ShakeOptions options = {});
    Tween Shake(Vec3Getter getter, Vec3Setter setter, float duration, float strength,
                ShakeOptions options = {});
    // Punches a value towards `punch` and lets it spring back (see PunchOffsets).
    Tween Punch(Vec3Getter getter, Vec3Setter setter, const engine::Vec3& punch, float duration,
                int vibrato = 10, float elasticity = 1.f);
    // Calls `callback` once `delay` seconds have passed.
    Tween DelayedCall(float delay, std::function<void()> callback);
    Sequence CreateSequence();

    // The calls by target act on the top-level tweens that carry `target` themselves or have a
    // nested tween that does (a sequence moving that object); they return how many tweens they
    // acted on. Killing with `complete` first jumps each tween to its end, with its callbacks.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target);
    int Pause(const void* target);
    int Play(const void* target);
    int Restart(const void* target, bool includeDelay = true);
    // Whether a tween that exists and has not completed carries `target`.
    bool IsTweening(const void* target) const;
    // Top-level tweens that exist (sequences count once, with their children).
    int ActiveCount() const;

    // The ease of tweens created from now on, unless they set their own (OutQuad at first).
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    Ease DefaultEase() const { return _defaultEase; }

  private:
    friend class TweenRef;
    friend class Sequence;

    struct Slot {
        std::unique_ptr<detail::TweenCore> core;
        uint32_t generation = 1;
    };

    // Every call that can run user code holds one of these; the outermost one frees the tweens
    // killed meanwhile, so nothing is freed while its callback is still running.
    class Busy {
      public:
        explicit Busy(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
        ~Busy() {
            if (--_manager._busy == 0) _manager.Sweep();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        TweenManager& _manager;
    };

    // Takes ownership of a new top-level tween and hands out its handle.
    Tween Register(std::unique_ptr<detail::TweenCore> core);
    detail::TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
    void KillCore(detail::TweenCore& core, bool complete);
    void CompleteCore(detail::TweenCore& core);
    void MarkRootsDirty() { _rootsDirty = true; }
    void Sweep();
    // Applies `f` to the top-level tweens present when called that involve `target` (any
    // tween when `target` is null and `all` is set).
    int ForEachRoot(const void* target, bool all, const std::function<void(detail::TweenCore&)>& f);

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<detail::TweenCore*> _roots;  // top level, in creation order
    std::vector<uint32_t> _killed;
    int _busy = 0;
    bool _updating = false;
    bool _rootsDirty = false;
    Ease _defaultEase = Ease::OutQuad;
};

template <class Getter, class Setter>
Tween TweenManager::To(Getter&& getter, Setter&& setter, const detail::GetterValue<Getter>& end,
                       float duration) {
    using T = detail::GetterValue<Getter>;
    return Register(std::make_unique<detail::PropertyTween<T>>(
        _defaultEase, typename detail::PropertyTween<T>::Getter(std::forward<Getter>(getter)),
        typename detail::PropertyTween<T>::Setter(std::forward<Setter>(setter)), end, duration));
}

template <class T>
Tween TweenManager::To(T* value, const std::type_identity_t<T>& end, float duration) {
    return To([value] { return *value; }, [value](const T& v) { *value = v; }, end, duration)
        .SetTarget(value);
}

template <class T, class Setter>
Tween TweenManager::FromTo(Setter&& setter, const T& from, const std::type_identity_t<T>& to,
                           float duration) {
    return Register(std::make_unique<detail::PropertyTween<T>>(
        _defaultEase, typename detail::PropertyTween<T>::Setter(std::forward<Setter>(setter)), from, to,
        duration));
}

}  // namespace tween
