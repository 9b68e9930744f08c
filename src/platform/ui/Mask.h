#pragma once
// Clipping of a subtree to a rect: the renderer clips what is drawn below, and pointer hits outside
// the clipping rect do not reach the elements below (a scrolled list's hidden rows take no taps).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// Clips to the shape of the graphic on the same object.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

// Clips to the object's rect, whatever is drawn on it.
class RectMask2D : public Component {};

// Whether every enabled mask above `go` (not counting `go` itself) lets a screen point through.
bool PassesMasks(const GameObject* go, Vec2 screen);

}  // namespace engine::ui
