#pragma once
// A designer's easing curve: keys of (time, value) joined by straight lines. Used as a custom ease,
// the tween's normalised time is spread over the keys' time span, so a curve authored over 0..1
// and one authored over 0..2 s behave alike.
#include <vector>

namespace tween {

struct CurveKey {
    float time = 0.f;
    float value = 0.f;
};

class EaseCurve {
  public:
    EaseCurve() = default;
    // Keys in any order; they are sorted by time (keys at equal times keep their order, which
    // makes a step).
    explicit EaseCurve(std::vector<CurveKey> keys);

    // Value at `time`: linear between neighbouring keys, the first or last value outside them;
    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // Value at normalised time t, 0 = the first key's time, 1 = the last key's. A curve without
    // keys gives t back, so an unset designer curve eases linearly.
    float EvaluateNormalized(float t) const;

    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

  private:
    std::vector<CurveKey> _keys;
};

}  // namespace tween
