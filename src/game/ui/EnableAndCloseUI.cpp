/*
 * Each time it is enabled, walks the configured names in order and closes them through the
 * provider, doing nothing without one.
 */
#include "game/ui/EnableAndCloseUI.h"

#include "game/core/GameObjectProvider.h"

void EnableAndCloseUI::OnEnable() {
    auto* provider = GameObjectProvider::Instance();
    if (!provider) return;
    for (const std::string& name : targetName) {
        if (forcedDisable)
            provider->DisableObject(name);
        else
            provider->QuitObject(name);
    }
}
