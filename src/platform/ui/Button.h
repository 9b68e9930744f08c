#pragma once
// A button: click when pressed and released on it (not when the press turned into a drag or ended
// elsewhere), and press and release events for widgets that act while held. Every press event is
// followed by one release event, also when the button goes away while held.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Button : public Selectable {
  public:
    UIEvent<> onClick;
    UIEvent<> onPointerDown;
    UIEvent<> onPointerUp;

    // Clicks as the player would; nothing when the button does not take input.
    void Click();

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
    void OnDisable() override;

  private:
    bool _held = false;
};

}  // namespace engine::ui
