/*
 * Each enable asks the object provider to start every name in linkedObj, each disable to quit
 * them; without a provider neither does anything.
 */
#include "game/ui/KvToggleLink.h"

#include "game/core/GameObjectProvider.h"

void KvToggleLink::OnEnable() {
    if (auto* provider = GameObjectProvider::Instance())
        for (const auto& name : linkedObj) provider->StartupObject(name);
}

void KvToggleLink::OnDisable() {
    if (auto* provider = GameObjectProvider::Instance())
        for (const auto& name : linkedObj) provider->QuitObject(name);
}
