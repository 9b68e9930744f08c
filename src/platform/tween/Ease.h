#pragma once
// Easing functions: map the normalised time of a tween (0 at its start, 1 at its end) to the
// normalised progress of its value. Every ease gives 0 at 0 and 1 at 1; Back and Elastic overshoot
// in between.
namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // A designer's curve or a function set with SetEase(EaseCurve) / SetEase(function).
    Custom,
};

// The overshoot of the Back eases when none is given (about 10 % past the end).
constexpr float kDefaultOvershoot = 1.70158f;

// The first parameter an ease takes when none is given: the overshoot for Back, the amplitude
// (1 = no extra swing) for Elastic, unused by the others.
float DefaultEaseParameter(Ease ease);

// Progress at normalised time t (usually 0..1). `overshootOrAmplitude` is the Back overshoot or
// the Elastic amplitude; `period` is the Elastic period in normalised time, 0 for its default
// (0.3, or 0.45 for InOutElastic). Custom and unknown eases are linear here.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f);

// The ease's name as written in content files ("Linear", "InOutSine", ...).
const char* EaseName(Ease ease);
// Parses a name written by EaseName; false (and `out` untouched) for anything else.
bool ParseEase(const char* name, Ease& out);

}  // namespace tween
