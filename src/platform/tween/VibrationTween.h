#pragma once
// A shake or punch: moves a Vec3 through offsets from the value it had when the tween started, and
// leaves it exactly there at the end.
#include <functional>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace tween::detail {

class VibrationTween final : public TweenCore {
  public:
    using Getter = std::function<engine::Vec3()>;
    using Setter = std::function<void(const engine::Vec3&)>;

    VibrationTween(Getter getter, Setter setter, std::vector<engine::Vec3> offsets, float duration);
    // The waypoints were laid out for the duration, so it cannot change later.
    bool CanBeSpeedBased() const override { return false; }

  protected:
    void CaptureValues() override;
    void Render(float fromPos, float toPos, int cycle, SegmentStart start, bool withCallbacks) override;

  private:
    Getter _getter;
    Setter _setter;
    std::vector<engine::Vec3> _offsets;
    engine::Vec3 _rest{0.f};
};

}  // namespace tween::detail
