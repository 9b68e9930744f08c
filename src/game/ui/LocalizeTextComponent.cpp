#include "game/ui/LocalizeTextComponent.h"

#include "game/ui/LocalizeTexts.h"

void LocalizeTextComponent::Start() {
    mStarted = true;
    Localize();
}

void LocalizeTextComponent::OnEnable() {
    LocalizeComponent::OnEnable();
    if (mStarted) Localize();
}

void LocalizeTextComponent::set_value(const std::string& value) {
    if (value.empty()) return;
    localize::WriteTexts(gameObject(), Compose(value));
}

void LocalizeTextComponent::Localize() {
    // Only once: after the first draw the label holds a translation, not the key.
    if (key.empty() && !_keyTaken) {
        _keyTaken = true;
        if (auto authored = localize::AuthoredText(gameObject())) key = *authored;
    }
    if (!key.empty()) set_value(l10n::Get(key));
}
