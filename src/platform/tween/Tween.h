#pragma once
// Handles to tweens owned by a TweenManager. A handle is two numbers and a pointer: cheap to copy
// and safe to keep. Once its tween is gone (killed, or completed and killed itself) every call on
// the handle does nothing and the queries answer as for a finished tween, so a component can hold
// on to "the running movement" without tracking its lifetime.
//
// Tweens put into a sequence belong to it: their timing is fixed and the playback calls (Kill,
// Pause, Complete, ...) are ignored on them; control the sequence instead.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/TweenOptions.h"

namespace tween {

class TweenManager;
namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

class TweenRef {
  public:
    TweenRef() = default;

    // The tween still exists: not killed, and not completed with auto-kill on.
    bool IsActive() const;
    // Exists, is not paused (nor its sequence) and has not completed; a tween waiting out its
    // delay is playing.
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const;
    // Seconds played after the delay: all loops, or only the loop under way.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of all loops (infinity for endless loops) or of one loop, without the delay. A
    // speed-based tween knows its duration only once it has started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    const void* Target() const;

    // Stops the tween for good; with `complete`, first jumps to its end with its callbacks.
    void Kill(bool complete = false);
    // Jumps to the end, firing the callbacks on the way; endless loops end with the loop under way.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values and playing again, before its delay unless `includeDelay` is false.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind();
    // Shows the tween at `elapsed` seconds after its delay (no callbacks); paused unless `andPlay`.
    void Goto(float elapsed, bool andPlay = false);

    bool operator==(const TweenRef& other) const {
        return _manager == other._manager && _slot == other._slot && _generation == other._generation;
    }

  protected:
    TweenRef(TweenManager* manager, uint32_t slot, uint32_t generation)
        : _manager(manager), _slot(slot), _generation(generation) {}
    detail::TweenCore* Resolve() const;
    // Runs `f` on the tween, if it exists, as one manager operation (see TweenManager::Busy).
    void Apply(const std::function<void(detail::TweenCore&)>& f) const;

    TweenManager* _manager = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;

    friend class TweenManager;
    friend class Sequence;
};

// The settings every tween takes, chained: mgr.To(...).SetEase(Ease::OutSine).SetLoops(-1).
template <class Self>
class TweenSettings : public TweenRef {
  public:
    // A standard ease; Back takes its default overshoot and Elastic its default amplitude/period.
    Self& SetEase(Ease ease);
    // `overshootOrAmplitude`: Back overshoot (1.70158 by default) or Elastic amplitude (1);
    // `period`: the Elastic period as a fraction of the tween, 0 for the default.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.f);
    // A designer's curve, its keys' time span spread over the tween.
    Self& SetEase(const EaseCurve& curve);
    // Any function from normalised time to progress.
    Self& SetEase(std::function<float(float)> function);
    // Seconds before the tween starts (and reads its start values).
    Self& SetDelay(float seconds);
    // Number of loops, -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value (for paths, every point is).
    Self& SetRelative(bool relative = true);
    // The duration given is a speed instead: units (degrees for rotations) per second.
    Self& SetSpeedBased(bool speedBased = true);
    // Rounds the values to whole numbers.
    Self& SetSnapping(bool snapping = true);
    // Runs on real time, untouched by the game clock's time scale (pauses, slow motion).
    Self& SetIgnoreTimeScale(bool ignore = true);
    // This tween's own speed factor (1 = normal).
    Self& SetTimeScale(float scale);
    // Whether the tween kills itself when it completes (the default); keep it to Restart it later.
    Self& SetAutoKill(bool autoKill);
    // The key that TweenManager::Kill(target) and friends find it by; usually the animated object.
    Self& SetTarget(const void* target);
    // Value tweens only: plays from the given end value (relative: current + end value) to the
    // current one, and shows the from value at once.
    Self& From(bool relative = false);
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

  protected:
    TweenSettings() = default;
    TweenSettings(TweenManager* manager, uint32_t slot, uint32_t generation)
        : TweenRef(manager, slot, generation) {}

  private:
    Self& Me() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenSettings<Tween> {
  public:
    Tween() = default;

  private:
    Tween(TweenManager* manager, uint32_t slot, uint32_t generation)
        : TweenSettings(manager, slot, generation) {}
    friend class TweenManager;
    friend class Sequence;
};

// A timeline. Children are laid out when added: Append puts a tween after everything so far,
// Join alongside the one added last, Insert at a time, Prepend before everything. Layout calls on
// a sequence that has started or is itself nested are ignored, and so are children that have
// started or belong to another sequence. A child's delay is part of its slot; endless child loops
// play once.
class Sequence final : public TweenSettings<Sequence> {
  public:
    Sequence() = default;

    Sequence& Append(const TweenRef& tween);
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float time, const TweenRef& tween);
    Sequence& Prepend(const TweenRef& tween);
    // Callbacks fire when the playhead passes their time, in either direction.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    operator Tween() const { return Tween(_manager, _slot, _generation); }

  private:
    Sequence(TweenManager* manager, uint32_t slot, uint32_t generation)
        : TweenSettings(manager, slot, generation) {}
    void Layout(const std::function<bool(detail::SequenceCore&)>& f);
    detail::TweenCore* Child(const TweenRef& tween) const;
    friend class TweenManager;
};

extern template class TweenSettings<Tween>;
extern template class TweenSettings<Sequence>;

}  // namespace tween
