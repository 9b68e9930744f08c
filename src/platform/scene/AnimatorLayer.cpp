/*
 * Drives one layer through time, splitting each step where a fade ends or an exit time falls due.
 * Step looks for a transition whose conditions hold, advances the playing states to the next such
 * moment, fires the events passed on the way and repeats with the time left. Play and CrossFade
 * raise the serial, by which Step notices that an event handler has switched states, and then
 * stops. The definition is held by pointer and must outlive the layer.
 */
#include "platform/scene/AnimatorLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AnimatorLayer::AnimatorLayer(const AnimatorLayerDefinition& definition) : _def(&definition) {
    weight = definition.weight;
    Reset();
}

void AnimatorLayer::Reset() {
    Play(_def->defaultState, 0);
}

// Drops the pending snapshot along with the fade that would have used it. A negative state leaves
// the layer idle, as Step then returns at once.
void AnimatorLayer::Play(int state, double time) {
    ++_serial;
    _left.reset();
    _current = StatePlayback{state, time, true};
    _transition.reset();
    snapshotPending = false;
}

void AnimatorLayer::CrossFade(int state, double duration, double time, bool interruptible) {
    if (duration <= 0) {
        Play(state, time);
        return;
    }
    ++_serial;
    LayerTransition t;
    t.next = StatePlayback{state, time, true};
    t.duration = duration;
    t.interruptible = interruptible;
    // The interrupted fade's destination becomes the current state, but as a frozen source it no
    // longer advances or fires events.
    if (_transition) {
        _current = _transition->next;
        t.frozenSource = true;
    }
    _transition = t;
    snapshotPending = true;
}

float AnimatorLayer::TransitionWeight() const {
    if (!_transition || _transition->duration <= 0) return 0.f;
    return static_cast<float>(std::clamp(_transition->elapsed / _transition->duration, 0.0, 1.0));
}

// The state being left is read before CrossFade overwrites it. With fixedDuration off, a duration
// of 0.25 from a 2 s state gives 0.5 s; an offset of 0.5 into a 3 s state starts it at 1.5 s.
void AnimatorLayer::Take(const AnimatorTransition& t, AnimatorLayerHost& host) {
    host.ConsumeTriggers(t);
    const std::optional<StatePlayback> leaving =
        _transition ? std::nullopt : std::optional<StatePlayback>(_current);
    const AnimatorState& from =
        _def->states[static_cast<size_t>(_transition ? _transition->next.state : _current.state)];
    const AnimatorState& to = _def->states[static_cast<size_t>(t.to)];
    const double duration = t.fixedDuration ? t.duration : t.duration * from.length;
    CrossFade(t.to, duration, t.offset * to.length, t.interruptible);
    if (_transition)
        _transition->definition = &t;
    else
        _left = leaving;
}

// Any-state transitions come first, then the state's own, in listed order, and the first match
// wins. During an interruptible fade the destination counts as the state to leave.
const AnimatorTransition* AnimatorLayer::FindConditionTransition(const AnimatorLayerHost& host) const {
    if (_transition && !_transition->interruptible) return nullptr;
    const int here = _transition ? _transition->next.state : _current.state;
    for (const AnimatorTransition& t : _def->anyState) {
        if (t.to == here && !t.canTransitionToSelf) continue;
        if (host.ConditionsHold(t)) return &t;
    }
    for (const AnimatorTransition& t : _def->states[static_cast<size_t>(here)].transitions)
        if (!t.hasExitTime && host.ConditionsHold(t)) return &t;
    return nullptr;
}

// Picks the exit due soonest within remaining and sets wait to the animator seconds until then; on
// a tie the first listed wins. When it returns null, wait is infinity.
const AnimatorTransition* AnimatorLayer::FindExitTransition(const AnimatorLayerHost& host, double remaining,
                                                            double& wait) const {
    const AnimatorState& s = _def->states[static_cast<size_t>(_current.state)];
    const double rate = host.StateSpeed(s), len = s.length, now = _current.time;
    const AnimatorTransition* best = nullptr;
    double bestWait = std::numeric_limits<double>::infinity();
    for (const AnimatorTransition& t : s.transitions) {
        if (!t.hasExitTime || !host.ConditionsHold(t)) continue;
        const double at = t.exitTime * len;
        double w;
        if (s.loop && t.exitTime < 1) {
            // Comes round every loop: the next pass after now (or at now, before the first step).
            if (rate <= 0) continue;
            // With length 2 and exit time 0.9, at is 1.8. For now = 4 the ceiling gives 2, so c is
            // 5.8 and the wait is 1.8 s at rate 1.
            double c = at + std::max(0.0, std::ceil((now - at) / len)) * len;
            if (c < now || (c == now && !_current.fresh)) c += len;
            w = (c - now) / rate;
        } else if (now >= at) {
            w = 0;
        } else {
            if (rate <= 0) continue;
            w = (at - now) / rate;
        }
        if (w <= remaining && w < bestWait) {
            best = &t;
            bestWait = w;
        }
    }
    wait = bestWait;
    return best;
}

void AnimatorLayer::Collect(StatePlayback& p, double step, AnimatorLayerHost& host,
                            std::vector<std::pair<const AnimationClip*, EventHit>>& hits) {
    const AnimatorState& s = _def->states[static_cast<size_t>(p.state)];
    const double from = p.time, to = from + step * host.StateSpeed(s);
    if (s.clip) {
        std::vector<EventHit> found;
        s.clip->CollectEvents(from, to, p.fresh, WrapMode::Default, found);
        for (const EventHit& h : found) hits.emplace_back(s.clip.get(), h);
    }
    p.time = to;
    p.fresh = false;
}

// Moves the playing states before firing, so handlers see the new times. False means the host
// stopped or a handler switched states; the hits left over are dropped.
bool AnimatorLayer::Advance(double step, AnimatorLayerHost& host) {
    std::vector<std::pair<const AnimationClip*, EventHit>> hits;
    if (!(_transition && _transition->frozenSource)) Collect(_current, step, host, hits);
    if (_transition) {
        Collect(_transition->next, step, host, hits);
        _transition->elapsed += step;
    }
    const uint64_t serial = _serial;
    for (const auto& [clip, hit] : hits) {
        if (!host.FireEvent(clip->events[static_cast<size_t>(hit.index)])) return false;
        if (_serial != serial) return false;
    }
    return true;
}

void AnimatorLayer::Step(double dt, AnimatorLayerHost& host) {
    if (_current.state < 0) return;
    _left.reset();
    int budget = kMaxTransitionsPerStep;
    double remaining = std::max(0.0, dt);
    // Most layers wait most of the time in a state without a clip for a condition to hold (a wall
    // player standing until his jump): with nothing to fire, fade or leave at an exit time, the
    // step only moves the state's time on, as the loop below would in its one pass.
    if (!_transition) {
        const AnimatorState& s = _def->states[static_cast<size_t>(_current.state)];
        const bool waits = !s.clip && std::none_of(s.transitions.begin(), s.transitions.end(),
                                                   [](const AnimatorTransition& t) { return t.hasExitTime; });
        if (waits && !FindConditionTransition(host)) {
            _current.time = _current.time + remaining * host.StateSpeed(s);
            _current.fresh = false;
            return;
        }
    }
    // With dt 0.5 and a new 0.2 s fade, one pass uses 0.2 and the next has 0.3 left. Once the
    // budget is spent, no transitions are sought and the remaining time just runs through.
    for (;;) {
        if (budget > 0)
            if (const AnimatorTransition* t = FindConditionTransition(host)) {
                Take(*t, host);
                --budget;
            }
        double step = remaining;
        const AnimatorTransition* exit = nullptr;
        if (!_transition && budget > 0) {
            double wait = 0;
            exit = FindExitTransition(host, remaining, wait);
            if (exit) step = wait;
        }
        if (_transition) step = std::min(step, std::max(0.0, _transition->duration - _transition->elapsed));
        const uint64_t serial = _serial;
        if (!Advance(step, host) || _serial != serial) return;
        remaining = std::max(0.0, remaining - step);
        // Taken after Advance, so that events up to the exit time still fire.
        if (exit) {
            Take(*exit, host);
            --budget;
            continue;
        }
        // A hair's tolerance: the last slice of a fade can be too thin to add to the elapsed time.
        if (_transition && _transition->elapsed + 1e-9 >= _transition->duration) {
            if (!_transition->frozenSource) _left = _current;
            _current = _transition->next;
            _transition.reset();
            continue;
        }
        if (remaining <= 0) return;
    }
}

}  // namespace engine
