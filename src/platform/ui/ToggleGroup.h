#pragma once
// Toggles of which at most one is on (exactly one unless switching all off is allowed).
#include <vector>

#include "platform/engine/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

    // Toggle bookkeeping.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t);

  private:
    std::vector<Toggle*> _toggles;
};

}  // namespace engine::ui
