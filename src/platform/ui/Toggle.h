#pragma once
// An on/off switch; its graphic (a checkmark) fades in when on. In a group, turning one on turns the
// others off.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
  public:
    Handle<ToggleGroup> group;
    Handle<Graphic> graphic;  // shown when on
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the state changes. In a group that must keep one toggle on, the
    // last one on does not switch off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool _isOn = true;
    Handle<ToggleGroup> _registeredIn;  // a group may go before its toggles
};

}  // namespace engine::ui
