/*
 * Fades a graphic's tint and alpha towards targets and multiplies them into the colour to draw.
 * The CrossFade calls record start, target and duration; Update advances each fade on its own
 * clock until the value equals its target, which also marks it as finished.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::GetCanvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

void Graphic::Awake() {
    // Called for its side effect: Of adds a RectTransform when the object has none.
    RectTransform::Of(gameObject());
}

// A new fade starts from the tint shown now, so interrupting one causes no jump.
void Graphic::CrossFadeColor(Color target, float duration) {
    _tintFrom = _tint;
    _tintTo = target;
    _tintTime = 0;
    _tintDuration = std::max(0.f, duration);
    if (_tintDuration == 0) _tint = target;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    _fadeFrom = _fade;
    _fadeTo = alpha;
    _fadeTime = 0;
    _fadeDuration = std::max(0.f, duration);
    if (_fadeDuration == 0) _fade = alpha;
}

void Graphic::Update() {
    // Every graphic on the screen comes here every frame, and almost none is fading.
    if (_tint == _tintTo && _fade == _fadeTo) return;
    const float dt = Time::UnscaledDeltaTime();
    if (_tint != _tintTo) {
        _tintTime += dt;
        // Ending on the exact target lets the equality test above stop the work. The division runs
        // only while the duration exceeds the elapsed time, so never by zero.
        _tint = _tintTime >= _tintDuration ? _tintTo : Lerp(_tintFrom, _tintTo, _tintTime / _tintDuration);
    }
    if (_fade != _fadeTo) {
        _fadeTime += dt;
        _fade = _fadeTime >= _fadeDuration ? _fadeTo
                                           : _fadeFrom + (_fadeTo - _fadeFrom) * (_fadeTime / _fadeDuration);
    }
}

Color Graphic::DrawColor() const {
    const float a = CanvasGroup::AlphaAt(gameObject());
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * _fade * a};
}

}  // namespace engine::ui
