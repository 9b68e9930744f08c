#pragma once
// A tween with no value: a stretch of time whose callbacks are the point (delayed calls, timers
// that tick OnUpdate).
#include "platform/tween/TweenCore.h"

namespace tween::detail {

class TimerTween final : public TweenCore {
  public:
    explicit TimerTween(float duration) : TweenCore(Ease::Linear) { _duration = duration; }
    bool CanBeSpeedBased() const override { return false; }

  protected:
    void Render(float, float, int, SegmentStart, bool) override {}
};

}  // namespace tween::detail
