#pragma once
// Pointer events as the event system delivers them. A component that wants them implements
// PointerHandler; an event goes to the nearest object, from the one under the pointer upwards,
// with an enabled component that takes that kind, and there to every such component.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine::ui {

enum class PointerEventKind {
    Enter,  // the pointer came over the object or one of its children
    Exit,
    Down,            // pressed on it
    Up,              // the press it took ended, wherever the pointer is
    Click,           // pressed and released on it without dragging
    InitializeDrag,  // pressed on something it may drag
    BeginDrag,       // the press moved further than the drag threshold
    Drag,
    EndDrag,
};

struct PointerEventData {
    int pointerId = -1;  // -1 for the mouse, the finger id for touches
    Vec2 position{0};    // pixels from the bottom-left corner
    Vec2 delta{0};       // since the previous frame
    Vec2 pressPosition{0};
    GameObject* hitObject = nullptr;    // top-most raycast target under the pointer
    GameObject* pressObject = nullptr;  // what took the press
    GameObject* dragObject = nullptr;
    bool dragging = false;
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointer(PointerEventKind kind) const = 0;
    virtual void OnPointerEvent(PointerEventKind kind, PointerEventData& data) = 0;
};

// Whether an enabled component of `go` takes `kind`.
bool HasPointerHandler(const GameObject* go, PointerEventKind kind);
// `start` or the nearest object above it that takes `kind`; null when none does.
GameObject* FindPointerHandler(GameObject* start, PointerEventKind kind);
// Delivers to every enabled handler of `kind` on `target`; returns whether one took it.
bool SendPointerEvent(GameObject* target, PointerEventKind kind, PointerEventData& data);
// FindPointerHandler, then SendPointerEvent there; returns the object that took it.
GameObject* SendPointerEventUpwards(GameObject* start, PointerEventKind kind, PointerEventData& data);

}  // namespace engine::ui
