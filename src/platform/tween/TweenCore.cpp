/*
 * Keeps the playhead as a loop index plus a position inside that loop, and turns time steps and
 * jumps into Render calls that each stay within one loop. Advance adds frame time, while Goto,
 * GotoFromParent and Complete work out a target; before playing, they pass through EnsureStarted,
 * which reads the start values and fires OnStart once. MoveTo then splits the trip at loop
 * boundaries and fires the hooks, except for frames inside one loop, which Advance renders itself.
 * Hooks can kill the tween, so _killed is checked again before work goes on after them.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween::detail {
namespace {

// A frame that crosses more loop boundaries than this (a stalled frame over a very short loop)
// skips the surplus whole loops instead of replaying each of them. An even number is skipped so
// that yoyo loops stay on the same leg.
constexpr int kMaxLoopCrossings = 4;

}  // namespace

// Both members are set from the argument; _easeParam is declared before _ease and so must not read
// it here.
TweenCore::TweenCore(Ease defaultEase) : _easeParam(DefaultEaseParameter(defaultEase)), _ease(defaultEase) {}

void TweenCore::SetEase(Ease ease) {
    SetEase(ease, DefaultEaseParameter(ease), 0.f);
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    _ease = ease;
    _easeParam = overshootOrAmplitude;
    _easePeriod = period;
    _customEase.reset();
}

void TweenCore::SetEase(std::shared_ptr<const EaseCurve> curve) {
    _ease = Ease::Custom;
    _customEase = std::make_unique<CustomEase>(CustomEase{std::move(curve), nullptr});
}

// A whole new CustomEase drops any curve set earlier. CustomEaseAt asks the curve first, so a
// leftover one would win over this function.
void TweenCore::SetEase(std::function<float(float)> function) {
    _ease = Ease::Custom;
    _customEase = std::make_unique<CustomEase>(CustomEase{nullptr, std::move(function)});
}

void TweenCore::SetDelay(float seconds) {
    if (TimingLocked()) return;
    _delay = std::max(0.f, seconds);
    _delayElapsed = 0.f;
    _delayDone = _delay <= 0.f;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (TimingLocked()) return;
    // Zero becomes one loop and any negative count becomes -1, so later code can test for endless
    // with _loops < 0 and otherwise rely on at least one loop.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopsSetting = _loops;
    _loopType = type;
}

void TweenCore::SetSpeedBased(bool speedBased) {
    if (TimingLocked() || !CanBeSpeedBased()) return;
    _speedBased = speedBased;
}

void TweenCore::SetRelative(bool relative) {
    // Looser than TimingLocked: a nested tween may still change this, but not once its start
    // values have been read, which can happen before it starts.
    if (_started || _valuesReady) return;
    _relative = relative;
}

TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return t;
}

float TweenCore::LoopDuration() const {
    // Until a speed-based tween starts, _duration holds its speed, which must not be taken for
    // seconds.
    return _speedBased ? 0.f : _duration;
}

double TweenCore::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(LoopDuration()) * _loops;
}

double TweenCore::Elapsed() const {
    return static_cast<double>(_cycle) * _duration + _position;
}

int TweenCore::CompletedLoops() const {
    // A finished tween stays on its last loop, index 2 of three, so the index alone would report
    // one loop too few.
    return _complete ? _loops : _cycle;
}

void TweenCore::AttachTo(TweenCore* parent) {
    _parent = parent;
    // A sequence needs a finite length for each child; an endless child plays once, and a
    // speed-based one cannot be measured before it starts, so its speed is taken as its duration.
    if (_loops < 0) _loops = _loopsSetting = 1;
    _speedBased = false;
    // Pause and Play on a handle ignore nested tweens, so one that was paused before joining would
    // otherwise count as paused from then on.
    _playing = true;
}

void TweenCore::FireOnKill() {
    Fire(Hook::Kill);
}

TweenCore::Callbacks& TweenCore::Hooks() {
    if (!_callbacks) _callbacks = std::make_unique<Callbacks>();
    return *_callbacks;
}

void TweenCore::FireSet(Hook hook) {
    const Callbacks& c = *_callbacks;
    const std::function<void()>* f = nullptr;
    switch (hook) {
        case Hook::Start:
            f = &c.onStart;
            break;
        case Hook::Update:
            f = &c.onUpdate;
            break;
        case Hook::StepComplete:
            f = &c.onStepComplete;
            break;
        case Hook::Complete:
            f = &c.onComplete;
            break;
        case Hook::Kill:
            f = &c.onKill;
            break;
    }
    if (*f) (*f)();
}

// Returns false when OnStart killed the tween. Values come first because a speed-based length is
// worked out from them: a distance of 10 at speed 5 gives 2 s. After ResetForIncrement only the
// values are read again; _started stays set, so OnStart does not repeat.
bool TweenCore::EnsureStarted() {
    if (!_valuesReady) {
        CaptureValues();
        _valuesReady = true;
    }
    if (!_started) {
        _started = true;
        if (_speedBased) {
            _duration = SpeedBasedDuration(_duration);
            _speedBased = false;
        }
        // Nothing to repeat: an endless zero-length tween would loop forever within one frame.
        if (_loops < 0 && _duration <= 0.f) _loops = 1;
        Fire(Hook::Start);
    }
    return !_killed;
}

void TweenCore::Advance(float dt) {
    // Written as a negated comparison so that a NaN step is rejected along with zero and negative
    // ones.
    if (_killed || _complete || !(dt > 0.f)) return;
    if (!_delayDone) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return;
        // Time beyond the delay is played in the same frame: a 0.5 s delay with 0.6 s elapsed
        // leaves 0.1 s.
        dt = _delayElapsed - _delay;
        _delayDone = true;
    }
    if (!EnsureStarted()) return;
    // Most frames of most tweens stay inside the loop they are in: no boundary, no bookkeeping.
    if (_rendered && _position + dt < _duration) {
        const float from = _position;
        _position += dt;
        Render(from, _position, _cycle, SegmentStart::Continue, true);
        if (!_killed) Fire(Hook::Update);
        return;
    }
    int cycle = _cycle;
    double pos = static_cast<double>(_position) + dt;
    // A zero length cannot be divided by. The playhead goes to the last loop, where position 0
    // already counts as the end; EnsureStarted has made endless loops finite by now.
    if (_duration <= 0.f) {
        cycle = _loops - 1;
        pos = 0.0;
    } else if (pos >= _duration) {
        // With 1 s loops, 0.75 plus a step of 1.5 is 2.25: two loops on, at 0.25. If that started
        // in the second of three loops, index 3 is past the last, so it becomes index 2 at
        // position 1. The cap keeps the cast within int range.
        const double loops = std::floor(pos / _duration);
        cycle += static_cast<int>(std::min(loops, 1e6));
        pos = std::max(0.0, pos - loops * _duration);
        if (_loops > 0 && cycle >= _loops) {
            cycle = _loops - 1;
            pos = _duration;
        }
    }
    MoveTo(cycle, static_cast<float>(pos), true);
}

void TweenCore::Goto(double elapsed, bool withCallbacks) {
    if (_killed) return;
    _delayDone = true;
    if (!EnsureStarted()) return;
    int cycle;
    float pos;
    Locate(elapsed, cycle, pos);
    MoveTo(cycle, pos, withCallbacks);
}

void TweenCore::GotoFromParent(double local, bool withCallbacks) {
    if (_killed) return;
    // A nested tween's delay is part of its slot and is subtracted here instead of being counted
    // down: with a 0.5 s delay, local time 2 is 1.5 s of play. A child that has not started is
    // left untouched before that point, so its start values are not read early.
    const double elapsed = local - _delay;
    if (elapsed < 0.0) {
        // Back before this child's slot began: it shows its start values again.
        if (_started && _rendered) MoveTo(0, 0.f, withCallbacks);
        return;
    }
    if (!EnsureStarted()) return;
    int cycle;
    float pos;
    Locate(elapsed, cycle, pos);
    MoveTo(cycle, pos, withCallbacks);
}

void TweenCore::Complete(bool withCallbacks) {
    if (_killed || _complete) return;
    _delayDone = true;
    if (!EnsureStarted()) return;
    // AtEnd needs a finite count. In the loop with index 4 this makes it 5, so the jump ends in
    // that same loop.
    if (_loops < 0) _loops = _cycle + 1;
    MoveTo(_loops - 1, _duration, withCallbacks);
}

// The silent move back must come before _rendered is cleared, as it depends on it. Clearing it
// makes the next forward move a fresh start. _started and the captured values stay, so OnStart
// does not fire again.
void TweenCore::Rewind(bool includeDelay) {
    if (_killed) return;
    if (_started && _rendered) MoveTo(0, 0.f, false);
    _loops = _loopsSetting;
    // EnsureStarted applies this limit only at the first start, so it has to be repeated after the
    // loop setting is restored.
    if (_started && _loops < 0 && _duration <= 0.f) _loops = 1;
    _rendered = false;
    _complete = false;
    _delayElapsed = 0.f;
    _delayDone = !includeDelay || _delay <= 0.f;
}

void TweenCore::RewindFromParent() {
    if (_started && _rendered) MoveTo(0, 0.f, false);
    _complete = false;
    _rendered = false;
}

// Renders nothing, so the content stays where the last loop left it and the next start values are
// read from there.
void TweenCore::ResetForIncrement() {
    _cycle = 0;
    _position = 0.f;
    _complete = false;
    _rendered = false;
    _valuesReady = false;
}

void TweenCore::Locate(double elapsed, int& cycle, float& pos) const {
    elapsed = std::max(0.0, elapsed);
    if (_duration <= 0.f) {
        cycle = std::max(_loops, 1) - 1;
        pos = 0.f;
        return;
    }
    // The exact end belongs to the last loop, not to one after it: three 2 s loops at 6 s give
    // index 2 at position 2, while 4 s gives index 2 at position 0.
    if (_loops > 0 && elapsed >= static_cast<double>(_duration) * _loops) {
        cycle = _loops - 1;
        pos = _duration;
        return;
    }
    const double loops = std::floor(elapsed / _duration);
    cycle = static_cast<int>(std::min(loops, 2e9));
    pos = std::clamp(static_cast<float>(elapsed - loops * _duration), 0.f, _duration);
}

bool TweenCore::AtEnd() const {
    return _loops > 0 && _cycle == _loops - 1 && _position >= _duration;
}

void TweenCore::MoveTo(int newCycle, float newPos, bool withCallbacks) {
    // A tween not yet rendered passes even when it does not move, so that its first frame at
    // position 0 is shown.
    if (_rendered && newCycle == _cycle && newPos == _position) return;
    const bool forward = newCycle > _cycle || (newCycle == _cycle && newPos >= _position);
    if (forward) {
        SegmentStart start = _rendered ? SegmentStart::Continue : SegmentStart::FreshForward;
        const int crossings = newCycle - _cycle;
        // Going from loop 0 to 9 is 9 crossings; the surplus 5 is rounded down to 4, so _cycle
        // jumps to 4 and five boundaries are still played. Skipped loops fire no StepComplete.
        if (crossings > kMaxLoopCrossings) _cycle += (crossings - kMaxLoopCrossings) & ~1;
        for (;;) {
            const bool last = _cycle == newCycle;
            const float to = last ? newPos : _duration;
            const float from = _position;
            _position = to;
            _rendered = true;
            Render(from, to, _cycle, start, withCallbacks);
            // Rendering a sequence can run user callbacks, and one of them may have killed this
            // tween.
            if (_killed) return;
            if (last) break;
            if (withCallbacks) {
                Fire(Hook::StepComplete);
                if (_killed) return;
            }
            ++_cycle;
            _position = 0.f;
            start = _loopType == LoopType::Yoyo ? SegmentStart::Turn : SegmentStart::FreshForward;
        }
        if (withCallbacks) {
            Fire(Hook::Update);
            if (_killed) return;
        }
        // Inner loops fire StepComplete at their boundary above; the last one fires it here, after
        // Update and before Complete. The flag keeps a tween resting at its end from completing
        // twice.
        if (!_complete && AtEnd()) {
            _complete = true;
            if (withCallbacks) {
                Fire(Hook::StepComplete);
                if (_killed) return;
                Fire(Hook::Complete);
            }
        }
        return;
    }
    SegmentStart start = SegmentStart::Continue;
    const int crossings = _cycle - newCycle;
    if (crossings > kMaxLoopCrossings) _cycle -= (crossings - kMaxLoopCrossings) & ~1;
    // Moving back reopens the tween, so reaching the end again fires Complete again. No
    // StepComplete fires in this direction.
    _complete = false;
    for (;;) {
        const bool last = _cycle == newCycle;
        const float to = last ? newPos : 0.f;
        const float from = _position;
        _position = to;
        _rendered = true;
        Render(from, to, _cycle, start, withCallbacks);
        if (_killed) return;
        if (last) break;
        --_cycle;
        // An earlier loop is entered from its end: with 1 s loops, going from 0.5 in loop 1 to
        // 0.75 in loop 0 renders 0.5 to 0, then 1 to 0.75.
        _position = _duration;
        start = _loopType == LoopType::Yoyo ? SegmentStart::Turn : SegmentStart::FreshBackward;
    }
    if (withCallbacks) Fire(Hook::Update);
}

// An empty function or a null curve falls through to linear progress.
float TweenCore::CustomEaseAt(float t) const {
    if (!_customEase) return t;
    if (_customEase->curve) return _customEase->curve->EvaluateNormalized(t);
    if (_customEase->function) return _customEase->function(t);
    return t;
}

}  // namespace tween::detail
