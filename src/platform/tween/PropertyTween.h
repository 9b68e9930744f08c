#pragma once
// A tween of one value reached through a getter and a setter: the generic form behind every move,
// turn, scale, fade and number count.
#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

namespace tween::detail {

template <class T>
class PropertyTween final : public TweenCore {
  public:
    using Traits = TweenValue<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // From the value the getter gives when the tween starts to `end` (or start + `end` when
    // relative).
    PropertyTween(Ease ease, Getter getter, Setter setter, const T& end, float duration)
        : TweenCore(ease), _setter(std::move(setter)), _getter(std::move(getter)), _endSetting(end) {
        _duration = duration;
    }
    // Between two fixed values; the setter is all it needs.
    PropertyTween(Ease ease, Setter setter, const T& from, const T& to, float duration)
        : TweenCore(ease), _start(from), _end(to), _setter(std::move(setter)), _endSetting(to), _fixed(true) {
        _duration = duration;
        MarkValuesReady();
    }

    // The end value becomes the start, the current value the end, and the start is shown at once so
    // that nothing flickers at the current value for a frame.
    void MakeFrom(bool relative) override {
        if (!_getter || IsStarted()) return;
        const T current = _getter();
        _start = relative ? Traits::Add(current, _endSetting) : _endSetting;
        _end = current;
        _fixed = true;
        MarkValuesReady();
        if (_setter) _setter(Snapping() ? Traits::Snap(_start) : _start);
    }

  protected:
    void CaptureValues() override {
        if (_fixed || !_getter) return;
        _start = _getter();
        _end = Relative() ? Traits::Add(_start, _endSetting) : _endSetting;
    }

    float SpeedBasedDuration(float speed) const override {
        return speed > 0.f ? Traits::Distance(_start, _end) / speed : 0.f;
    }

    void Render(float /*fromPos*/, float toPos, int cycle, SegmentStart /*start*/,
                bool /*withCallbacks*/) override {
        const float e = EasedProgress(toPos, cycle);
        T value = (Loop() == LoopType::Incremental && cycle > 0)
                      ? Traits::Lerp(Traits::Advance(_start, _end, cycle),
                                     Traits::Advance(_start, _end, cycle + 1), e)
                      : Traits::Lerp(_start, _end, e);
        if (Snapping()) value = Traits::Snap(value);
        if (_setter) _setter(value);
    }

  private:
    // What Render reads every frame first.
    T _start{};
    T _end{};
    Setter _setter;
    Getter _getter;
    T _endSetting;
    bool _fixed = false;
};

}  // namespace tween::detail
