#include "platform/tween/VibrationTween.h"

#include "platform/tween/Vibration.h"

namespace tween::detail {

// Shakes step evenly through their waypoints; easing them would bunch the shakes together.
VibrationTween::VibrationTween(Getter getter, Setter setter, std::vector<engine::Vec3> offsets,
                               float duration)
    : TweenCore(Ease::Linear),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _offsets(std::move(offsets)) {
    _duration = duration;
}

void VibrationTween::CaptureValues() {
    if (_getter) _rest = _getter();
}

void VibrationTween::Render(float /*fromPos*/, float toPos, int cycle, SegmentStart /*start*/,
                            bool /*withCallbacks*/) {
    engine::Vec3 v = _rest + SampleOffsets(_offsets, EasedProgress(toPos, cycle));
    if (Snapping()) v = glm::round(v);
    if (_setter) _setter(v);
}

}  // namespace tween::detail
