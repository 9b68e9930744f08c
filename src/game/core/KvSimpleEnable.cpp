/*
 * Applies enableTarget to the named and the referenced targets when the object is enabled,
 * disabled, or Exec is called directly. Without a provider the names are skipped, but the
 * referenced targets are still switched.
 */
#include "game/core/KvSimpleEnable.h"

#include "game/core/GameObjectProvider.h"

void KvSimpleEnable::OnEnable() {
    if (onEnableExec) Exec();
}

void KvSimpleEnable::OnDisable() {
    if (onDiableExec) Exec();
}

void KvSimpleEnable::Exec() {
    if (GameObjectProvider* provider = GameObjectProvider::Instance()) {
        for (const std::string& name : targetString) {
            if (enableTarget)
                provider->StartupObject(name);
            else
                provider->QuitObject(name);
        }
    }
    for (const auto& target : targetList)
        if (engine::GameObject* go = target.Get()) go->SetActive(enableTarget);
}
