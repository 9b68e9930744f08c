/*
 * Finds which object takes a pointer event and delivers it there. AsHandler is the one test of
 * whether a component takes a kind, used while searching up the parents and again at delivery. A
 * send upwards stops at the nearest taker, and the parents above it don't get the event.
 */
#include "platform/ui/PointerEvents.h"

#include <vector>

#include "platform/engine/Component.h"

namespace engine::ui {
namespace {

PointerHandler* AsHandler(Component* c, PointerEventKind kind) {
    if (!c->Alive() || !c->IsActiveAndEnabled()) return nullptr;
    auto* h = ComponentCast<PointerHandler>(c);
    return h && h->HandlesPointer(kind) ? h : nullptr;
}

}  // namespace

bool HasPointerHandler(const GameObject* go, PointerEventKind kind) {
    if (!go || !go->Alive()) return false;
    for (auto& c : go->Components())
        if (AsHandler(c.get(), kind)) return true;
    return false;
}

GameObject* FindPointerHandler(GameObject* start, PointerEventKind kind) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->Parent())
        if (HasPointerHandler(t->gameObject(), kind)) return t->gameObject();
    return nullptr;
}

bool SendPointerEvent(GameObject* target, PointerEventKind kind, PointerEventData& data) {
    if (!target || !target->Alive()) return false;
    // Handles, because a handler may destroy components of its own object.
    std::vector<Handle<Component>> comps;
    // Components added during delivery aren't in this list and miss the event.
    for (auto& c : target->Components()) comps.emplace_back(c.get());
    bool any = false;
    for (auto& c : comps)
        if (PointerHandler* h = c ? AsHandler(c.Get(), kind) : nullptr) {
            h->OnPointerEvent(kind, data);
            any = true;
        }
    return any;
}

GameObject* SendPointerEventUpwards(GameObject* start, PointerEventKind kind, PointerEventData& data) {
    GameObject* target = FindPointerHandler(start, kind);
    if (target) SendPointerEvent(target, kind, data);
    return target;
}

}  // namespace engine::ui
