#include "game/ui/LocalizeComponent.h"

#include "platform/engine/Object.h"

void LocalizeComponent::OnEnable() {
    if (_listener) return;
    // A handle, not `this`: the notice must not reach a component whose object is already gone.
    engine::Handle<LocalizeComponent> self(this);
    _listener = l10n::AddListener([self] {
        if (LocalizeComponent* c = self.Get(); c && c->IsActiveAndEnabled()) c->OnLocalize();
    });
}

void LocalizeComponent::OnDisable() {
    if (!_listener) return;
    l10n::RemoveListener(_listener);
    _listener = 0;
}

void LocalizeComponent::OnDestroy() {
    LocalizeComponent::OnDisable();
}
