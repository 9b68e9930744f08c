/*
 * Carries each call on a handle over to the tween core it stands for, which is looked up in the
 * manager by slot and generation at every call and not kept in the handle. Queries read the core
 * directly and have a fixed answer when it is gone; changes go through Apply, which then does
 * nothing. Setters and layout calls return the handle either way, so a chain runs on even if its
 * tween has ended. Layout calls that take a tween look that child up first, then work on the
 * sequence's own core.
 */
#include "platform/tween/Tween.h"

#include <limits>
#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"

namespace tween {

using detail::SequenceCore;
using detail::TweenCore;

TweenCore* TweenRef::Resolve() const {
    // A default-built handle has no manager and so resolves to null, just like one whose tween is
    // gone.
    return _manager ? _manager->Resolve(_slot, _generation) : nullptr;
}

// The guard lasts until f returns, so user callbacks that f sets off, such as OnStart on a first
// Goto, run inside the same operation. f runs at most once and before Apply returns, which is why
// the lambdas below may capture locals by reference.
void TweenRef::Apply(const std::function<void(TweenCore&)>& f) const {
    TweenCore* core = Resolve();
    if (core == nullptr) return;
    TweenManager::Busy busy(*_manager);
    f(*core);
}

bool TweenRef::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenRef::IsPlaying() const {
    const TweenCore* core = Resolve();
    if (core == nullptr || core->IsComplete()) return false;
    // A child's own flag says nothing about a paused sequence above it, so the walk goes up to the
    // outermost parent; one paused ancestor is enough for false.
    for (const TweenCore* t = core; t != nullptr; t = t->Parent())
        if (t->IsPaused()) return false;
    return true;
}

bool TweenRef::IsComplete() const {
    const TweenCore* core = Resolve();
    return core != nullptr && core->IsComplete();
}

bool TweenRef::IsNested() const {
    const TweenCore* core = Resolve();
    return core != nullptr && core->Parent() != nullptr;
}

// With loops of 2 s and the playhead 0.5 s into the second one, this gives 2.5 with loops included
// and 0.5 without.
float TweenRef::Elapsed(bool includeLoops) const {
    const TweenCore* core = Resolve();
    if (core == nullptr) return 0.f;
    return includeLoops ? static_cast<float>(core->Elapsed()) : core->LoopPosition();
}

float TweenRef::Duration(bool includeLoops) const {
    const TweenCore* core = Resolve();
    if (core == nullptr) return 0.f;
    return includeLoops ? static_cast<float>(core->FullDuration()) : core->LoopDuration();
}

int TweenRef::CompletedLoops() const {
    const TweenCore* core = Resolve();
    return core != nullptr ? core->CompletedLoops() : 0;
}

const void* TweenRef::Target() const {
    const TweenCore* core = Resolve();
    return core != nullptr ? core->Target() : nullptr;
}

// Playback of nested tweens belongs to their sequence, so these ignore them.
void TweenRef::Kill(bool complete) {
    Apply([this, complete](TweenCore& t) {
        if (t.Parent() == nullptr) _manager->KillCore(t, complete);
    });
}

void TweenRef::Complete() {
    Apply([this](TweenCore& t) {
        if (t.Parent() == nullptr) _manager->CompleteCore(t);
    });
}

void TweenRef::Pause() {
    Apply([](TweenCore& t) {
        if (t.Parent() == nullptr) t.Pause();
    });
}

void TweenRef::Play() {
    Apply([](TweenCore& t) {
        if (t.Parent() == nullptr) t.Play();
    });
}

void TweenRef::TogglePause() {
    Apply([](TweenCore& t) {
        if (t.Parent() != nullptr) return;
        if (t.IsPaused()) {
            t.Play();
        } else {
            t.Pause();
        }
    });
}

// The core's Rewind clears the completed state, without which Advance would return at once, but
// leaves the pause flag alone; Play is what gets a paused tween moving again.
void TweenRef::Restart(bool includeDelay) {
    Apply([includeDelay](TweenCore& t) {
        if (t.Parent() != nullptr) return;
        t.Rewind(includeDelay);
        t.Play();
    });
}

void TweenRef::Rewind() {
    Apply([](TweenCore& t) {
        if (t.Parent() != nullptr) return;
        t.Rewind(true);
        t.Pause();
    });
}

// The jump works on a paused tween too, as the core's Goto ignores the pause flag; the flag is
// then set to match andPlay whatever it was before.
void TweenRef::Goto(float elapsed, bool andPlay) {
    Apply([elapsed, andPlay](TweenCore& t) {
        if (t.Parent() != nullptr) return;
        t.Goto(elapsed, false);
        if (andPlay) {
            t.Play();
        } else {
            t.Pause();
        }
    });
}

template <class Self>
Self& TweenSettings<Self>::SetEase(Ease ease) {
    Apply([ease](TweenCore& t) { t.SetEase(ease); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    Apply([=](TweenCore& t) { t.SetEase(ease, overshootOrAmplitude, period); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetEase(const EaseCurve& curve) {
    // The tween gets its own shared copy, so the caller's curve may go out of scope afterwards.
    // Nothing is copied when the tween is gone.
    Apply([&curve](TweenCore& t) { t.SetEase(std::make_shared<const EaseCurve>(curve)); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetEase(std::function<float(float)> function) {
    // Captured by reference so that it can be moved on: a by-value capture would be const inside
    // the lambda and the move would turn into a copy.
    Apply([&function](TweenCore& t) { t.SetEase(std::move(function)); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetDelay(float seconds) {
    Apply([seconds](TweenCore& t) { t.SetDelay(seconds); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetLoops(int loops, LoopType type) {
    Apply([loops, type](TweenCore& t) { t.SetLoops(loops, type); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetRelative(bool relative) {
    Apply([relative](TweenCore& t) { t.SetRelative(relative); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetSpeedBased(bool speedBased) {
    // Sequences and timers refuse this through CanBeSpeedBased, since they have no distance to
    // divide by a speed.
    Apply([speedBased](TweenCore& t) { t.SetSpeedBased(speedBased); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetSnapping(bool snapping) {
    Apply([snapping](TweenCore& t) { t.SetSnapping(snapping); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetIgnoreTimeScale(bool ignore) {
    Apply([ignore](TweenCore& t) { t.SetIgnoreTimeScale(ignore); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetTimeScale(float scale) {
    Apply([scale](TweenCore& t) { t.SetTimeScale(scale); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetAutoKill(bool autoKill) {
    Apply([autoKill](TweenCore& t) { t.SetAutoKill(autoKill); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::SetTarget(const void* target) {
    Apply([target](TweenCore& t) { t.SetTarget(target); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::From(bool relative) {
    // The core's default MakeFrom is empty, so on a sequence or a timer this changes nothing.
    Apply([relative](TweenCore& t) { t.MakeFrom(relative); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::OnStart(std::function<void()> callback) {
    // Each hook holds one function: setting it again replaces the earlier one, and an empty
    // function switches it off. The same goes for the four setters below.
    Apply([&callback](TweenCore& t) { t.SetOnStart(std::move(callback)); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::OnUpdate(std::function<void()> callback) {
    Apply([&callback](TweenCore& t) { t.SetOnUpdate(std::move(callback)); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::OnStepComplete(std::function<void()> callback) {
    Apply([&callback](TweenCore& t) { t.SetOnStepComplete(std::move(callback)); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::OnComplete(std::function<void()> callback) {
    Apply([&callback](TweenCore& t) { t.SetOnComplete(std::move(callback)); });
    return Me();
}

template <class Self>
Self& TweenSettings<Self>::OnKill(std::function<void()> callback) {
    Apply([&callback](TweenCore& t) { t.SetOnKill(std::move(callback)); });
    return Me();
}

// The template bodies above are visible in this source alone, so these two lines produce the code
// that the extern declarations in the header promise. A new handle type built on TweenSettings
// needs both, or its setters fail to link.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

// Slots count within one manager, so a handle from another manager must not be resolved here. It
// comes back as null, as does a handle whose tween is gone, and the layout call receives that
// null.
TweenCore* Sequence::Child(const TweenRef& tween) const {
    return tween._manager == _manager ? tween.Resolve() : nullptr;
}

// f reports whether the sequence accepted the change. The roots are marked dirty only then,
// because a tween taken into a sequence has a parent and no longer counts as a root.
void Sequence::Layout(const std::function<bool(SequenceCore&)>& f) {
    Apply([this, &f](TweenCore& t) {
        // Only CreateSequence makes Sequence handles, so the core is a sequence.
        if (f(static_cast<SequenceCore&>(t))) _manager->MarkRootsDirty();
    });
}

Sequence& Sequence::Append(const TweenRef& tween) {
    // The raw pointer is looked up fresh and used only within this call; afterwards the caller's
    // handle still names the child, now nested.
    TweenCore* child = Child(tween);
    Layout([child](SequenceCore& s) { return s.Append(child); });
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    TweenCore* child = Child(tween);
    Layout([child](SequenceCore& s) { return s.Join(child); });
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenRef& tween) {
    TweenCore* child = Child(tween);
    Layout([child, time](SequenceCore& s) { return s.Insert(time, child); });
    return *this;
}

Sequence& Sequence::Prepend(const TweenRef& tween) {
    TweenCore* child = Child(tween);
    Layout([child](SequenceCore& s) { return s.Prepend(child); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Layout([&callback](SequenceCore& s) { return s.AppendCallback(std::move(callback)); });
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    Layout([&callback, time](SequenceCore& s) { return s.InsertCallback(time, std::move(callback)); });
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    Layout([&callback](SequenceCore& s) { return s.PrependCallback(std::move(callback)); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Layout([seconds](SequenceCore& s) { return s.AppendInterval(seconds); });
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Layout([seconds](SequenceCore& s) { return s.PrependInterval(seconds); });
    return *this;
}

}  // namespace tween
