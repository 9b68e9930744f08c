#pragma once
// Something a canvas draws: a colour, a material name, and whether pointer hits stop at it. On top
// of the colour sit a tint (the state colours of buttons) and a fade alpha (a toggle's checkmark),
// both cross-faded over real time so they run while the game clock is stopped.
#include <string>

#include "platform/engine/Component.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::string material;  // "" for the default UI material

    RectTransform* rectTransform() const;
    Canvas* GetCanvas() const;

    Color TintColor() const { return _tint; }
    float FadeAlpha() const { return _fade; }
    // Moves the tint to `target` over `duration` real seconds (at once for 0).
    void CrossFadeColor(Color target, float duration);
    void CrossFadeAlpha(float alpha, float duration);
    // colour × tint × fade alpha × the alpha of the canvas groups above.
    Color DrawColor() const;
    // Whether a point of the rect (local space) counts as a hit; the rect test is done already.
    // A resting pointer keeps its answer while the graphic's rect, pose and switches stay as they
    // were (RaycastTop), so an override must rest on nothing else.
    virtual bool HitsLocalPoint(Vec2 /*local*/) const { return true; }

    void Awake() override;
    void Update() override;

  protected:
    Graphic() = default;

  private:
    Color _tint = Color::White(), _tintFrom = Color::White(), _tintTo = Color::White();
    float _tintTime = 0, _tintDuration = 0;
    float _fade = 1, _fadeFrom = 1, _fadeTo = 1;
    float _fadeTime = 0, _fadeDuration = 0;
};

}  // namespace engine::ui
