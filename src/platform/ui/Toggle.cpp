/*
 * An on/off switch on top of Selectable. A click, SetIsOn and SetIsOnWithoutNotify all end in Set,
 * which updates the value, fades the mark, tells the group and then the listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* g = _registeredIn.Get();
    // The only active toggle of a live group that forbids switching off stays on, with no
    // notification.
    if (!on && g && g->IsActiveAndEnabled() && !g->allowSwitchOff && g->ActiveToggles().size() == 1 &&
        g->ActiveToggles().front() == this)
        return;
    // Stored first, so the group and the listeners already see the new value.
    _isOn = on;
    ShowGraphic(!IsActiveAndEnabled());
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    // group is the one asked for, while _registeredIn is the one actually joined, which happens
    // only while active and enabled.
    if (_registeredIn) _registeredIn->Unregister(this);
    _registeredIn.Reset();
    group.Reset(g);
    if (g && IsActiveAndEnabled()) {
        g->Register(this);
        _registeredIn.Reset(g);
        if (_isOn) g->NotifyToggleOn(this);
    }
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* gr = graphic.Get()) gr->CrossFadeAlpha(_isOn ? 1.f : 0.f, instant ? 0.f : 0.1f);
}

bool Toggle::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::HandlesPointer(kind);
}

void Toggle::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    if (kind == PointerEventKind::Click) {
        if (IsInteractable()) SetIsOn(!_isOn);
        return;
    }
    Selectable::OnPointerEvent(kind, data);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // OnDisable leaves group set, so this joins it again.
    SetGroup(group.Get());
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (_registeredIn) _registeredIn->Unregister(this);
    _registeredIn.Reset();
    Selectable::OnDisable();
}

void Toggle::Start() {
    ShowGraphic(true);
}

}  // namespace engine::ui
