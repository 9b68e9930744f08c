#pragma once
// Pointer events of any object (a ready screen that starts play when touched) bound to calls in
// content. It takes only the kinds it has listeners for, so a trigger on a list row does not steal
// the list's drags.
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class EventTrigger : public Component, public PointerHandler {
  public:
    UIEvent<> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    UIEvent<> onBeginDrag, onDrag, onEndDrag;

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

  private:
    template <class Self>
    static auto* EventFor(Self& self, PointerEventKind kind);
};

}  // namespace engine::ui
