/*
 * Keeps a list of registered toggles that it does not own, and switches the others off when one of
 * them turns on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle* t) {
    if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(_toggles, t);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : _toggles)
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = allowSwitchOff;
    // Without this the last toggle still on would refuse to switch off; the previous setting is
    // put back afterwards.
    allowSwitchOff = true;
    // Iterates a copy, because listeners run by SetIsOn may register or unregister toggles.
    const auto toggles = _toggles;
    for (Toggle* t : toggles) t->SetIsOn(false);
    allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    const auto toggles = _toggles;
    for (Toggle* t : toggles)
        if (t != on && t->IsOn()) t->SetIsOn(false);
}

}  // namespace engine::ui
