/*
 * Sorts the keys by time once, on construction, and then reads values by binary search, which
 * relies on that order. Normalised reads stretch 0..1 over the time span of the keys and go
 * through the plain read.
 */
#include "platform/tween/EaseCurve.h"

#include <algorithm>

namespace tween {

EaseCurve::EaseCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // First key strictly after `time`; its predecessor is at or before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0.f) return next->value;
    return prev->value + (next->value - prev->value) * ((time - prev->time) / span);
}

float EaseCurve::EvaluateNormalized(float t) const {
    if (_keys.empty()) return t;
    const float start = _keys.front().time;
    // With keys from 1 s to 3 s, t = 0.25 reads the curve at 1.5 s.
    return Evaluate(start + (_keys.back().time - start) * t);
}

}  // namespace tween
