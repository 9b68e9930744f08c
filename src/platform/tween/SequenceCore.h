#pragma once
// A timeline of tweens and callbacks. Its children are laid out when added and then played by the
// sequence's own playhead, so loops, delays and eases of the sequence apply to all of them.
#include <functional>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace tween::detail {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore() : TweenCore(Ease::Linear) {}

    // Each returns false and changes nothing when the sequence can no longer be laid out (it has
    // started or is nested itself) or the child cannot join (already nested, started, killed, or
    // the sequence itself).
    bool Append(TweenCore* child);
    bool Join(TweenCore* child);
    bool Insert(float time, TweenCore* child);
    bool Prepend(TweenCore* child);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float time, std::function<void()> callback);
    bool PrependCallback(std::function<void()> callback);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);

    bool CanBeSpeedBased() const override { return false; }
    bool Involves(const void* target) const override;
    void ForEachChild(const std::function<void(TweenCore&)>& f) override;
    void ResetForIncrement() override;

  protected:
    void Render(float fromPos, float toPos, int cycle, SegmentStart start, bool withCallbacks) override;

  private:
    struct Item {
        double start = 0.0;
        TweenCore* tween = nullptr;  // owned by the manager; killed with the sequence
        std::function<void()> callback;
    };

    bool CanLayOut() const { return !TimingLocked(); }
    bool CanAdopt(TweenCore* child) const;
    static double SlotLength(const TweenCore& child) { return child.Delay() + child.FullDuration(); }
    void Add(Item item);
    void Shift(double seconds);
    double Content(float pos, int cycle) const;
    void PlayForward(double a, double b, bool includeA, bool withCallbacks);
    void PlayBackward(double a, double b, bool withCallbacks);
    void RewindChildren();
    void ChildrenToEnd();

    std::vector<Item> _items;  // sorted by start; equal starts keep the order they were added in
    double _lastTweenStart = 0.0;
    bool _childrenMoved = false;
};

}  // namespace tween::detail
