/*
 * Polls touches and the mouse each frame and turns them into pointer events for the objects under
 * them. Each pointer keeps its state in _pointers between frames, and Process takes it through
 * hover, press, move and release in that order, so a press and release within one frame still make
 * a click. Only the current system does this; the others wait until it is disabled and hands over.
 * Targets are held as handles and looked up again before use, because handlers run in between.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/UIRaycast.h"

namespace engine::ui {
namespace {

// Shares the _pointers map with the finger ids, so it must differ from all of them.
constexpr int kMouse = -1;

Handle<EventSystem>& CurrentHandle() {
    static Handle<EventSystem> current;
    return current;
}

// The query captures no EventSystem, so it does not depend on which one installed it.
void InstallQuery(bool on) {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    if (on)
        e->input().SetPointerOverUIQuery([](Vec2 p) { return IsPointerOverUI(p); });
    else
        e->input().SetPointerOverUIQuery(nullptr);
}

bool Holds(const std::vector<Handle<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
}

}  // namespace

EventSystem* EventSystem::Current() {
    return CurrentHandle().Get();
}

bool EventSystem::IsPointerOverUI(Vec2 screen) const {
    return ui::IsPointerOverUI(screen);
}

GameObject* EventSystem::PressedObject(int id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() ? nullptr : it->second.press.Get();
}

// The drag target is chosen at the press but reported only once the drag has begun.
GameObject* EventSystem::DraggedObject(int id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() || !it->second.dragging ? nullptr : it->second.drag.Get();
}

// The first system enabled becomes current, and later ones leave it in place.
void EventSystem::OnEnable() {
    if (!Current()) CurrentHandle().Reset(this);
    if (Current() == this) InstallQuery(true);
}

// Nothing stays pressed or hovered once nobody delivers the release.
void EventSystem::CancelAll() {
    // A canceled release sends Up and EndDrag but no Click, and hovering nothing sends Exit to
    // whatever was still hovered.
    for (auto& [id, p] : _pointers) {
        PointerEventData data = Data(id, p, p.position, nullptr);
        if (p.down) Release(p, nullptr, data, true);
        Hover(p, nullptr, data);
    }
    _pointers.clear();
}

// Clearing _pointers during Update would destroy the Pointer that Process and its helpers still
// refer to, so the cancel waits until input is done.
void EventSystem::OnDisable() {
    // Switched off by a handler of its own events: finish the frame's pointers first.
    if (_inUpdate)
        _cancelAfterUpdate = true;
    else
        CancelAll();
    if (Current() != this) return;
    CurrentHandle().Reset();
    InstallQuery(false);
    for (EventSystem* other : Engine::Current().FindObjectsOfType<EventSystem>())
        if (other != this) {
            CurrentHandle().Reset(other);
            InstallQuery(true);
            break;
        }
}

void EventSystem::Update() {
    if (Current() != this) return;
    _inUpdate = true;
    ProcessInput();
    _inUpdate = false;
    if (_cancelAfterUpdate) {
        _cancelAfterUpdate = false;
        CancelAll();
    }
}

void EventSystem::ProcessInput() {
    const Input& in = Engine::Current().input();
    std::vector<int> fingers;
    for (const Touch& t : in.Touches()) {
        fingers.push_back(t.fingerId);
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Process(t.fingerId, _pointers[t.fingerId], t.position, t.phase == TouchPhase::Began, ended,
                t.phase == TouchPhase::Canceled);
        // Dropped after its last events, so a later touch reusing the id starts afresh.
        if (ended) _pointers.erase(t.fingerId);
    }
    // A finger the input dropped without an end is let go without a click.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (it->first == kMouse || std::find(fingers.begin(), fingers.end(), it->first) != fingers.end()) {
            ++it;
            continue;
        }
        PointerEventData data = Data(it->first, it->second, it->second.position, nullptr);
        Release(it->second, nullptr, data, true);
        Hover(it->second, nullptr, data);
        it = _pointers.erase(it);
    }
    // The mouse counts only while no finger is down, so a touch screen that also reports the
    // mouse does not press twice.
    if (in.TouchCount() == 0)
        Process(kMouse, _pointers[kMouse], in.MousePosition(), in.GetMouseButtonDown(0),
                in.GetMouseButtonUp(0), false);
}

// The delta is measured from the position the last Process call stored, and stays zero while the
// pointer is up.
PointerEventData EventSystem::Data(int id, const Pointer& p, Vec2 position, GameObject* hit) const {
    PointerEventData d;
    d.pointerId = id;
    d.position = position;
    d.delta = p.down ? position - p.position : Vec2(0);
    d.pressPosition = p.pressPosition;
    d.hitObject = hit;
    d.pressObject = p.press.Get();
    d.dragObject = p.drag.Get();
    d.dragging = p.dragging;
    return d;
}

void EventSystem::Process(int id, Pointer& p, Vec2 position, bool pressed, bool released, bool canceled) {
    GameObject* hit = RaycastTop(position);
    PointerEventData data = Data(id, p, position, hit);
    const bool touch = id != kMouse;
    // The mouse hovers without being pressed, a finger only while it touches.
    if (!touch || pressed || p.down) Hover(p, hit, data);
    if (pressed) Press(p, hit, data);
    if (p.down) Move(p, data);
    if (released && p.down) Release(p, hit, data, canceled);
    if (touch && released) Hover(p, nullptr, data);
    p.position = position;
}

// Compares the hit object and its ancestors with the previous chain. Exits go from the inside out,
// then enters from the outside in. Moving from one child of a panel to another sends Exit and
// Enter to the children and nothing to the panel, which is in both chains.
void EventSystem::Hover(Pointer& p, GameObject* hit, PointerEventData& data) {
    std::vector<Handle<GameObject>> chain;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->Parent())
        chain.emplace_back(t->gameObject());
    for (auto& old : p.hovered)
        if (GameObject* go = old.Get(); go && !Holds(chain, go))
            SendPointerEvent(go, PointerEventKind::Exit, data);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* go = it->Get(); go && !Holds(p.hovered, go))
            SendPointerEvent(go, PointerEventKind::Enter, data);
    p.hovered = std::move(chain);
}

// Settles the three targets for the whole press: the click handler, the object that took Down, and
// the drag handler. When nothing takes Down, the click handler stands in as the pressed object and
// so still gets Up.
void EventSystem::Press(Pointer& p, GameObject* hit, PointerEventData& data) {
    p.down = true;
    p.dragging = false;
    p.clickable = true;
    p.pressPosition = data.pressPosition = data.position;
    data.delta = Vec2(0);
    GameObject* click = FindPointerHandler(hit, PointerEventKind::Click);
    p.click.Reset(click);
    GameObject* taker = SendPointerEventUpwards(hit, PointerEventKind::Down, data);
    if (!taker) taker = click;
    p.press.Reset(taker);
    data.pressObject = taker;
    GameObject* drag = FindPointerHandler(hit, PointerEventKind::Drag);
    p.drag.Reset(drag);
    data.dragObject = drag;
    if (drag) SendPointerEvent(drag, PointerEventKind::InitializeDrag, data);
}

void EventSystem::Move(Pointer& p, PointerEventData& data) {
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    // The straight distance from the press point counts, not the path travelled: with a threshold
    // of 10, an offset of (6, 8) starts the drag.
    if (!p.dragging && glm::length(data.position - p.pressPosition) >= static_cast<float>(dragThreshold)) {
        p.dragging = data.dragging = true;
        SendPointerEvent(drag, PointerEventKind::BeginDrag, data);
        // Dragging takes the press away from a button under the finger: no click will follow.
        if (GameObject* press = p.press.Get(); press != drag) {
            if (press) SendPointerEvent(press, PointerEventKind::Up, data);
            p.press.Reset();
            p.clickable = false;
            data.pressObject = nullptr;
        }
    }
    // A pointer held still sends no Drag, while the frame that begins a drag can send BeginDrag
    // and Drag together.
    if (p.dragging && data.delta != Vec2(0)) SendPointerEvent(drag, PointerEventKind::Drag, data);
}

// Sends Up, then Click, then EndDrag. A click needs the object under the release to lead up to the
// same click handler as the press did, so pressing a button's label and releasing on its icon
// still counts.
void EventSystem::Release(Pointer& p, GameObject* hit, PointerEventData& data, bool canceled) {
    if (GameObject* press = p.press.Get()) SendPointerEvent(press, PointerEventKind::Up, data);
    GameObject* click = p.click.Get();
    if (!canceled && click && p.clickable && click == FindPointerHandler(hit, PointerEventKind::Click))
        SendPointerEvent(click, PointerEventKind::Click, data);
    if (p.dragging)
        if (GameObject* drag = p.drag.Get()) SendPointerEvent(drag, PointerEventKind::EndDrag, data);
    // Cleared only after the events, so handlers can still ask for the pressed and dragged
    // objects.
    p.press.Reset();
    p.drag.Reset();
    p.click.Reset();
    p.down = p.dragging = p.clickable = false;
}

}  // namespace engine::ui
