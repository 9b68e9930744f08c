/*
 * Routes a pointer event kind to the listener list bound to it. A kind without listeners is
 * declined in HandlesPointer, so a search for a handler moves on to the parents; OnPointerEvent
 * invokes the matching list and drops the event data, which listeners don't receive.
 */
#include "platform/ui/EventTrigger.h"

namespace engine::ui {

// One switch serves both callers: Self is const for HandlesPointer and mutable for OnPointerEvent.
template <class Self>
auto* EventTrigger::EventFor(Self& self, PointerEventKind kind) {
    // The typed null gives both returns after it the type that the deduced return type requires.
    decltype(&self.onPointerDown) none = nullptr;
    switch (kind) {
        case PointerEventKind::Enter:
            return &self.onPointerEnter;
        case PointerEventKind::Exit:
            return &self.onPointerExit;
        case PointerEventKind::Down:
            return &self.onPointerDown;
        case PointerEventKind::Up:
            return &self.onPointerUp;
        case PointerEventKind::Click:
            return &self.onPointerClick;
        case PointerEventKind::BeginDrag:
            return &self.onBeginDrag;
        case PointerEventKind::Drag:
            return &self.onDrag;
        case PointerEventKind::EndDrag:
            return &self.onEndDrag;
        case PointerEventKind::InitializeDrag:
            break;
    }
    return none;
}

bool EventTrigger::HandlesPointer(PointerEventKind kind) const {
    // Any drag listener makes this object the one that drags, so it gets the begin and end too.
    if (kind == PointerEventKind::Drag) return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty();
    const auto* e = EventFor(*this, kind);
    return e && !e->Empty();
}

void EventTrigger::OnPointerEvent(PointerEventKind kind, PointerEventData&) {
    if (auto* e = EventFor(*this, kind)) e->Invoke();
}

}  // namespace engine::ui
