/*
 * Adds clicks and a held state to Selectable: _held is set by an accepted press and cleared by
 * whichever comes first, the Up event or the button being disabled, so a second Up or a late
 * disable sends nothing.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

bool Button::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void Button::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    if (kind == PointerEventKind::Click) {
        Click();
        return;
    }
    // Read before the base class handles the event, so nothing done there can change whether this
    // press counts.
    const bool takesInput = IsInteractable();
    Selectable::OnPointerEvent(kind, data);
    if (kind == PointerEventKind::Down && takesInput && !_held) {
        _held = true;
        onPointerDown.Invoke();
    } else if (kind == PointerEventKind::Up && _held) {
        _held = false;
        onPointerUp.Invoke();
    }
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (_held) {
        _held = false;
        onPointerUp.Invoke();
    }
}

}  // namespace engine::ui
