/*
 * Stores tweens in reusable slots and plays the top-level ones each time Update runs. Register
 * puts a new tween in a slot and returns a handle of slot and generation, which Resolve turns back
 * into the tween or null. Killing only marks a tween and queues its slot; Sweep frees the queue
 * once the outermost Busy guard ends. User callbacks can re-enter during most calls, so loops that
 * run them walk _roots by index, and only Sweep removes entries from it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TimerTween.h"
#include "platform/tween/Vibration.h"
#include "platform/tween/VibrationTween.h"

namespace tween {

using detail::TweenCore;

TweenManager::~TweenManager() = default;

Tween TweenManager::Register(std::unique_ptr<TweenCore> core) {
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[slot];
    core->SetSlot(slot, s.generation);
    // The raw pointer must be stored before the move below, which leaves `core` null.
    _roots.push_back(core.get());
    s.core = std::move(core);
    return Tween(this, slot, s.generation);
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[slot];
    // Sweep raises the generation when it frees a slot, so a handle (3, 1) stops matching once
    // slot 3 has moved on to generation 2. A killed tween still waiting for Sweep already counts
    // as gone.
    if (s.generation != generation || !s.core || s.core->IsKilled()) return nullptr;
    return s.core.get();
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (_updating) return;
    Busy busy(*this);
    _updating = true;
    // Tweens created by callbacks land past `count` and wait for the next frame.
    const size_t count = _roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = _roots[i];
        // A tween given a parent stays in _roots until the next Sweep and must not be advanced
        // here.
        if (t->IsKilled() || t->Parent() != nullptr || t->IsPaused() || t->IsComplete()) continue;
        t->Advance((t->IgnoresTimeScale() ? unscaledDt : scaledDt) * t->TimeScale());
        // Callbacks run by Advance may have killed the tween, hence the last test; the pointer
        // stays valid because `busy` holds back Sweep.
        if (t->IsComplete() && t->AutoKill() && !t->IsKilled()) KillCore(*t, false);
    }
    _updating = false;
}

void TweenManager::KillCore(TweenCore& core, bool complete) {
    Busy busy(*this);
    if (core.IsKilled()) return;
    if (complete && !core.IsComplete()) {
        core.Complete(true);
        // A callback of Complete may have killed this tween already, and its slot must not be
        // queued twice.
        if (core.IsKilled()) return;
    }
    // Mark the whole family first, so that an OnKill cannot reach a half-killed sequence.
    std::vector<TweenCore*> family{&core};
    core.ForEachChild([&family](TweenCore& child) { family.push_back(&child); });
    for (TweenCore* t : family) {
        t->MarkKilled();
        _killed.push_back(t->Slot());
    }
    // Sweep must drop these pointers from _roots before it frees the tweens.
    _rootsDirty = true;
    for (TweenCore* t : family) t->FireOnKill();
}

void TweenManager::CompleteCore(TweenCore& core) {
    Busy busy(*this);
    core.Complete(true);
    // Tests the state afresh, since callbacks run by Complete may have restarted or killed the
    // tween.
    if (core.IsComplete() && core.AutoKill() && !core.IsKilled()) KillCore(core, false);
}

void TweenManager::Sweep() {
    if (_rootsDirty) {
        _rootsDirty = false;
        // Runs before the queued tweens are freed, because the test reads through the raw
        // pointers.
        std::erase_if(_roots, [](const TweenCore* t) { return t->IsKilled() || t->Parent() != nullptr; });
    }
    if (_killed.empty()) return;
    // Freeing can destroy callbacks whose captures end up calling back in; take the list first.
    std::vector<uint32_t> killed;
    killed.swap(_killed);
    // Held above zero so that a Busy guard ending inside a destructor called below does not start
    // a nested Sweep; the last line picks up whatever such calls left.
    ++_busy;
    for (uint32_t slot : killed) {
        Slot& s = _slots[slot];
        s.core.reset();
        ++s.generation;
        _freeSlots.push_back(slot);
    }
    --_busy;
    if (_killed.empty()) {
        killed.clear();
        _killed.swap(killed);  // keeps the buffer for the next kills
    }
    if (!_killed.empty() || _rootsDirty) Sweep();
}

// The count is fixed at the start, so tweens that `f` creates are not visited, while ones it kills
// are skipped: if three tweens match and the OnKill of the first kills the second, the result is
// 2. Tweens that `f` leaves unchanged, such as ones already paused, still count.
int TweenManager::ForEachRoot(const void* target, bool all, const std::function<void(TweenCore&)>& f) {
    Busy busy(*this);
    int n = 0;
    const size_t count = _roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = _roots[i];
        if (t->IsKilled() || t->Parent() != nullptr) continue;
        if (!all && !t->Involves(target)) continue;
        f(*t);
        ++n;
    }
    return n;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return ForEachRoot(target, false, [this, complete](TweenCore& t) { KillCore(t, complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachRoot(nullptr, true, [this, complete](TweenCore& t) { KillCore(t, complete); });
}

int TweenManager::Complete(const void* target) {
    if (target == nullptr) return 0;
    return ForEachRoot(target, false, [this](TweenCore& t) { CompleteCore(t); });
}

int TweenManager::Pause(const void* target) {
    if (target == nullptr) return 0;
    return ForEachRoot(target, false, [](TweenCore& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
    if (target == nullptr) return 0;
    return ForEachRoot(target, false, [](TweenCore& t) { t.Play(); });
}

int TweenManager::Restart(const void* target, bool includeDelay) {
    if (target == nullptr) return 0;
    return ForEachRoot(target, false, [includeDelay](TweenCore& t) {
        t.Rewind(includeDelay);
        t.Play();
    });
}

bool TweenManager::IsTweening(const void* target) const {
    if (target == nullptr) return false;
    return std::any_of(_roots.begin(), _roots.end(), [target](const TweenCore* t) {
        return !t->IsKilled() && t->Parent() == nullptr && !t->IsComplete() && t->Involves(target);
    });
}

// Filters because _roots can hold killed or newly nested tweens until Sweep; completed ones that
// were not killed are counted.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_roots.begin(), _roots.end(), [](const TweenCore* t) {
        return !t->IsKilled() && t->Parent() == nullptr;
    }));
}

Tween TweenManager::Path(Vec3Getter getter, Vec3Setter setter, std::vector<engine::Vec3> points,
                         float duration, PathOptions options) {
    return Register(std::make_unique<detail::PathTween>(_defaultEase, std::move(getter), std::move(setter),
                                                        std::move(points), duration, std::move(options)));
}

Tween TweenManager::Shake(Vec3Getter getter, Vec3Setter setter, float duration, const engine::Vec3& strength,
                          ShakeOptions options) {
    auto offsets = ShakeOffsets(duration, strength, options.vibrato, options.randomness, options.fadeOut);
    Tween t = Register(std::make_unique<detail::VibrationTween>(std::move(getter), std::move(setter),
                                                                std::move(offsets), duration));
    return t.SetSnapping(options.snapping);
}

Tween TweenManager::Shake(Vec3Getter getter, Vec3Setter setter, float duration, float strength,
                          ShakeOptions options) {
    return Shake(std::move(getter), std::move(setter), duration, engine::Vec3(strength), options);
}

Tween TweenManager::Punch(Vec3Getter getter, Vec3Setter setter, const engine::Vec3& punch, float duration,
                          int vibrato, float elasticity) {
    auto offsets = PunchOffsets(punch, duration, vibrato, elasticity);
    return Register(std::make_unique<detail::VibrationTween>(std::move(getter), std::move(setter),
                                                             std::move(offsets), duration));
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback) {
    // The callback hangs on completion, so killing the timer with `complete` runs it early and a
    // plain kill drops it.
    return Register(std::make_unique<detail::TimerTween>(delay)).OnComplete(std::move(callback));
}

Sequence TweenManager::CreateSequence() {
    Tween t = Register(std::make_unique<detail::SequenceCore>());
    return Sequence(this, t._slot, t._generation);
}

}  // namespace tween
