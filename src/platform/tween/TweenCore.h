#pragma once
// The timing shared by every kind of tween: delay, loops, easing, callbacks and the playhead.
// Internal to the tween library: game code holds tween::Tween handles, never these objects.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/TweenOptions.h"

namespace tween::detail {

// How a stretch of playhead movement begins; sequences need it to know when their children must be
// put back or callbacks at the very start fired.
enum class SegmentStart {
    Continue,       // carries on from where the last stretch ended
    FreshForward,   // a first pass from the start: the tween's start or a restarted loop
    Turn,           // a yoyo turning round: the content stays where it was and changes direction
    FreshBackward,  // backwards into an earlier restarted loop, from its end
};

class TweenCore {
  public:
    explicit TweenCore(Ease defaultEase);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Configuration. Timing (delay, loops, speed) is fixed once the tween has started or has been
    // put in a sequence, because the sequence laid its children out from it.
    void SetEase(Ease ease);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetEase(std::shared_ptr<const EaseCurve> curve);
    void SetEase(std::function<float(float)> function);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetSpeedBased(bool speedBased);
    void SetRelative(bool relative);
    void SetSnapping(bool snapping) { _snapping = snapping; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetTarget(const void* target) { _target = target; }
    void SetOnStart(std::function<void()> f) { Hooks().onStart = std::move(f); }
    void SetOnUpdate(std::function<void()> f) { Hooks().onUpdate = std::move(f); }
    void SetOnStepComplete(std::function<void()> f) { Hooks().onStepComplete = std::move(f); }
    void SetOnComplete(std::function<void()> f) { Hooks().onComplete = std::move(f); }
    void SetOnKill(std::function<void()> f) { Hooks().onKill = std::move(f); }
    // Only tweens that know their distance (values, paths) can take a speed in place of a duration.
    virtual bool CanBeSpeedBased() const { return true; }
    // Turns a value tween round so that it runs from its end value to the current one.
    virtual void MakeFrom(bool /*relative*/) {}

    // Queries.
    bool TimingLocked() const { return _started || _parent != nullptr; }
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsPaused() const { return !_playing; }
    bool AutoKill() const { return _autoKill; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    float TimeScale() const { return _timeScale; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType Loop() const { return _loopType; }
    bool Relative() const { return _relative; }
    bool Snapping() const { return _snapping; }
    const void* Target() const { return _target; }
    TweenCore* Parent() const { return _parent; }
    TweenCore* Root();
    // One loop's length in seconds; for a speed-based tween not yet started, 0.
    float LoopDuration() const;
    // Seconds after the delay to the end of the last loop; infinity for endless loops.
    double FullDuration() const;
    // Seconds played since the delay ended, loops included.
    double Elapsed() const;
    int CompletedLoops() const;
    // Seconds into the loop under way (the loop's length once complete).
    float LoopPosition() const { return _position; }
    // Whether this tween, or anything nested in it, carries `target`.
    virtual bool Involves(const void* target) const { return target != nullptr && _target == target; }
    // Calls `f` for every tween nested in this one, depth first.
    virtual void ForEachChild(const std::function<void(TweenCore&)>& /*f*/) {}

    // Driving. A top-level tween is advanced once a frame; a nested one is placed by its sequence.
    void Advance(float dt);
    // Moves to `elapsed` seconds after the delay (loops included, clamped to the tween's length).
    void Goto(double elapsed, bool withCallbacks);
    // Places a nested tween at `local` seconds of its slot in the parent (its own delay included).
    void GotoFromParent(double local, bool withCallbacks);
    // Jumps to the end; endless loops end at the end of the loop under way.
    void Complete(bool withCallbacks);
    // Back to the start values (no callbacks), ready to play again from before the delay.
    void Rewind(bool includeDelay);
    // A sequence restarting a loop puts its children back before the first one plays again.
    void RewindFromParent();
    // An incremental sequence restarting a loop lets its children read their start values anew.
    virtual void ResetForIncrement();
    void Play() { _playing = true; }
    void Pause() { _playing = false; }

    // Manager bookkeeping.
    void AttachTo(TweenCore* parent);
    void MarkKilled() { _killed = true; }
    void FireOnKill();
    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return _generation; }
    void SetSlot(uint32_t slot, uint32_t generation) {
        _slot = slot;
        _generation = generation;
    }

  protected:
    // Reads whatever the tween starts from (getters); called when it first starts.
    virtual void CaptureValues() {}
    // The length of one loop for a speed-based tween, from its values: distance / speed.
    virtual float SpeedBasedDuration(float /*speed*/) const { return 0.f; }
    // Shows the content for a stretch of the playhead within one loop, from `fromPos` to `toPos`
    // (seconds of that loop, either direction). Value tweens only need `toPos`.
    virtual void Render(float fromPos, float toPos, int cycle, SegmentStart start, bool withCallbacks) = 0;

    float _duration = 0.f;

    // Seconds into the loop's content: yoyo loops of odd index run backwards.
    float LoopTime(float pos, int cycle) const {
        return (_loopType == LoopType::Yoyo && (cycle & 1) != 0) ? _duration - pos : pos;
    }
    // The eased progress (0 at the start value, 1 at the end value) at a playhead position.
    float EasedProgress(float pos, int cycle) const {
        if (_duration <= 0.f) return (_loopType == LoopType::Yoyo && (cycle & 1) != 0) ? 0.f : 1.f;
        return EaseAt(LoopTime(pos, cycle) / _duration);
    }
    float EaseAt(float t) const {
        return _ease == Ease::Custom ? CustomEaseAt(t) : Evaluate(_ease, t, _easeParam, _easePeriod);
    }
    void MarkValuesReady() { _valuesReady = true; }

  private:
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };
    struct CustomEase {
        std::shared_ptr<const EaseCurve> curve;
        std::function<float(float)> function;
    };
    enum class Hook { Start, Update, StepComplete, Complete, Kill };

    bool EnsureStarted();
    void Locate(double elapsed, int& cycle, float& pos) const;
    void MoveTo(int newCycle, float newPos, bool withCallbacks);
    bool AtEnd() const;
    float CustomEaseAt(float t) const;
    Callbacks& Hooks();
    void Fire(Hook hook) {
        if (_callbacks) FireSet(hook);
    }
    void FireSet(Hook hook);

    // The fields read every frame come first and stay together; most tweens have no callbacks
    // and no custom ease, so those live apart and are allocated only when set.
    float _position = 0.f;
    int _cycle = 0;
    int _loops = 1;
    float _easeParam = 0.f;
    float _easePeriod = 0.f;
    float _timeScale = 1.f;
    Ease _ease;
    LoopType _loopType = LoopType::Restart;
    bool _speedBased = false;
    bool _relative = false;
    bool _snapping = false;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _delayDone = true;
    bool _valuesReady = false;
    bool _started = false;
    bool _rendered = false;
    bool _complete = false;
    bool _killed = false;
    std::unique_ptr<Callbacks> _callbacks;

    float _delay = 0.f;
    float _delayElapsed = 0.f;
    // The loops as asked for; Complete() ends endless loops by shortening _loops, Rewind() undoes it.
    int _loopsSetting = 1;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    const void* _target = nullptr;
    TweenCore* _parent = nullptr;
    std::unique_ptr<CustomEase> _customEase;
};

}  // namespace tween::detail
