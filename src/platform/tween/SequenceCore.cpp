/*
 * Lays out child tweens and callbacks on one timeline and plays them from the sequence's own
 * position. The layout calls keep the items ordered by start time, which playback relies on, and
 * extend the duration. Render converts a step into an interval of content time and walks the items
 * forward or backward over it, sending children to their local times. _childrenMoved tells a new
 * forward pass whether children must first be put back. A callback may kill the sequence during a
 * walk, so the loops test for that after playing an item.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace tween::detail {

bool SequenceCore::CanAdopt(TweenCore* child) const {
    if (!CanLayOut() || child == nullptr || child == this) return false;
    return child->Parent() == nullptr && !child->IsStarted() && !child->IsKilled();
}

void SequenceCore::Add(Item item) {
    // upper_bound places a new item behind those with the same start, so equal starts play in the
    // order they were added.
    const auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                                     [](double t, const Item& i) { return t < i.start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Shift(double seconds) {
    for (Item& i : _items) i.start += seconds;
    _lastTweenStart += seconds;
    _duration += static_cast<float>(seconds);
}

bool SequenceCore::Append(TweenCore* child) {
    return CanAdopt(child) && Insert(_duration, child);
}

bool SequenceCore::Join(TweenCore* child) {
    // Lines up with the tween placed last, not with the end: after appending slots of 1 s and 2 s,
    // the joined child starts at 1 s. Callbacks and appended intervals leave that start alone.
    return CanAdopt(child) && Insert(static_cast<float>(_lastTweenStart), child);
}

bool SequenceCore::Insert(float time, TweenCore* child) {
    if (!CanAdopt(child)) return false;
    child->AttachTo(this);
    const double start = std::max(0.f, time);
    // Only a child reaching past the end lengthens the sequence: a 1 s slot at 0.5 s leaves a 3 s
    // sequence at 3 s.
    _duration = std::max(_duration, static_cast<float>(start + SlotLength(*child)));
    _lastTweenStart = start;
    Add({start, child, {}});
    return true;
}

bool SequenceCore::Prepend(TweenCore* child) {
    if (!CanAdopt(child)) return false;
    child->AttachTo(this);
    // Shift before inserting, or the new child would be moved away from time 0 along with the
    // others.
    Shift(SlotLength(*child));
    _lastTweenStart = 0.0;
    // Front of the items at time 0, ahead of anything else that starts there.
    _items.insert(_items.begin(), Item{0.0, child, {}});
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

bool SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    if (!CanLayOut() || !callback) return false;
    const double at = std::max(0.f, time);
    _duration = std::max(_duration, static_cast<float>(at));
    Add({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::PrependCallback(std::function<void()> callback) {
    if (!CanLayOut() || !callback) return false;
    _items.insert(_items.begin(), Item{0.0, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    // The negated test refuses NaN as well as zero and negative lengths.
    if (!CanLayOut() || !(seconds > 0.f)) return false;
    _duration += seconds;
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanLayOut() || !(seconds > 0.f)) return false;
    Shift(seconds);
    return true;
}

bool SequenceCore::Involves(const void* target) const {
    if (TweenCore::Involves(target)) return true;
    for (const Item& i : _items)
        if (i.tween != nullptr && i.tween->Involves(target)) return true;
    return false;
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& f) {
    for (Item& i : _items) {
        if (i.tween == nullptr) continue;
        f(*i.tween);
        i.tween->ForEachChild(f);
    }
}

void SequenceCore::ResetForIncrement() {
    TweenCore::ResetForIncrement();
    for (Item& i : _items)
        if (i.tween != nullptr) i.tween->ResetForIncrement();
    _childrenMoved = false;
}

// Applies the sequence's own ease to the whole timeline: 4 s at an eased progress of 0.25 is
// content time 1 s. The clamp holds overshooting eases inside the layout.
double SequenceCore::Content(float pos, int cycle) const {
    if (_duration <= 0.f) return 0.0;
    return std::clamp(static_cast<double>(_duration) * EasedProgress(pos, cycle), 0.0,
                      static_cast<double>(_duration));
}

void SequenceCore::Render(float fromPos, float toPos, int cycle, SegmentStart start, bool withCallbacks) {
    const double a = Content(fromPos, cycle);
    const double b = Content(toPos, cycle);
    // A step normally leaves out its starting point, because the step before ended there and
    // already ran its callbacks. A fresh forward pass has no such step, so without includeA a
    // callback at 0 would be missed.
    bool includeA = false;
    if (start == SegmentStart::FreshForward) {
        if (_childrenMoved) {
            // A new pass: incremental loops let the children carry on from where they are; the
            // others put every child back, last first, so the earliest start values win.
            if (Loop() == LoopType::Incremental && cycle > 0) {
                for (Item& i : _items)
                    if (i.tween != nullptr) i.tween->ResetForIncrement();
                _childrenMoved = false;
            } else {
                RewindChildren();
            }
            if (IsKilled()) return;
        }
        includeA = true;
    } else if (start == SegmentStart::FreshBackward) {
        // A backward pass needs the children at their ends before it can take them back. They are
        // sent there in timeline order with callbacks off, since this is preparation and not
        // playback.
        ChildrenToEnd();
        if (IsKilled()) return;
    }
    // Direction follows content time, not position: an ease that dips, such as Back, can make a
    // forward step play backward.
    if (b > a || (b == a && start != SegmentStart::FreshBackward)) {
        PlayForward(a, b, includeA, withCallbacks);
    } else {
        PlayBackward(a, b, withCallbacks);
    }
}

void SequenceCore::PlayForward(double a, double b, bool includeA, bool withCallbacks) {
    for (size_t n = 0; n < _items.size(); ++n) {
        Item& item = _items[n];
        if (item.start > b) break;
        if (item.tween != nullptr) {
            _childrenMoved = true;
            // Also reached by children whose slot ended before this step; they get a time beyond
            // their length.
            item.tween->GotoFromParent(b - item.start, withCallbacks);
        } else if (withCallbacks && (item.start > a || (includeA && item.start == a))) {
            item.callback();
        }
        if (IsKilled()) return;
    }
}

void SequenceCore::PlayBackward(double a, double b, bool withCallbacks) {
    for (size_t n = _items.size(); n-- > 0;) {
        Item& item = _items[n];
        // The walk begins with the latest items, so earlier ones may still qualify; hence no break
        // as in PlayForward.
        if (item.start > a) continue;
        if (item.tween != nullptr) {
            item.tween->GotoFromParent(b - item.start, withCallbacks);
        } else if (withCallbacks && item.start < a && item.start >= b) {
            // Stepping back from 3 to 2 runs a callback at 2 but not one at 3, so two steps
            // meeting at a time do not both run it.
            item.callback();
        }
        if (IsKilled()) return;
    }
}

void SequenceCore::RewindChildren() {
    for (size_t n = _items.size(); n-- > 0;) {
        if (_items[n].tween != nullptr) _items[n].tween->RewindFromParent();
        if (IsKilled()) return;
    }
    _childrenMoved = false;
}

void SequenceCore::ChildrenToEnd() {
    for (Item& i : _items) {
        if (i.tween == nullptr) continue;
        i.tween->GotoFromParent(SlotLength(*i.tween), false);
        _childrenMoved = true;
        if (IsKilled()) return;
    }
}

}  // namespace tween::detail
