#pragma once
// Which UI element is under a screen point. Canvases stack by sorting order (overlay canvases over
// camera and world ones), later siblings over earlier ones within a canvas; the renderer draws in
// the same order, so what is hit is what is seen on top.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas that sorts it
    GameObject* gameObject() const;
};

// The canvases that sort on their own (root canvases, nested ones overriding the order), back to front.
std::vector<Canvas*> SortedCanvases();
// The enabled graphics of active objects under those canvases, back to front.
std::vector<Graphic*> GraphicsInDrawOrder();
// Whether a pointer at `screen` would hit `g`: a raycast target in its rect, inside its masks and
// not under a canvas group that lets pointers through.
bool IsHitBy(const Graphic& g, Vec2 screen);
// Every raycast target under a screen point, top-most first.
std::vector<RaycastHit> RaycastAll(Vec2 screen);
// The object of the top-most hit, or null.
GameObject* RaycastTop(Vec2 screen);
bool IsPointerOverUI(Vec2 screen);

}  // namespace engine::ui
