/*
 * Opens and closes the toggled objects through GameObjectProvider, on a press or as the button
 * itself is enabled and disabled. A target can be given by name, by handle or both. Targets
 * gathers the existing objects for the press handlers, while OpenAll and CloseAll hand the name
 * straight to the provider.
 */
#include "game/ui/KvButtonToToggle.h"

#include "game/core/GameObjectProvider.h"

void KvButtonToToggleBase::OnEnable() {
    // With both flags set enableTogether wins and startAndDisable is ignored.
    if (enableTogether)
        OpenAll();
    else if (startAndDisable)
        CloseAll();
}

void KvButtonToToggleBase::OnDisable() {
    if (disableTogether) CloseAll();
}

void KvButtonToToggleBase::OpenAll() {
    if (!toggleObjectName.empty())
        if (auto* provider = GameObjectProvider::Instance())
            provider->StartupObject(toggleObjectName, Arg(arg));
    if (toggelObject) Open(toggelObject);
}

void KvButtonToToggleBase::CloseAll() {
    if (!toggleObjectName.empty())
        if (auto* provider = GameObjectProvider::Instance()) provider->QuitObject(toggleObjectName);
    if (toggelObject) Close(toggelObject);
}

std::vector<engine::GameObject*> KvButtonToToggleBase::Targets() {
    std::vector<engine::GameObject*> out;
    if (!toggleObjectName.empty())
        if (auto* provider = GameObjectProvider::Instance())
            if (auto* obj = provider->GetObject(toggleObjectName)) out.push_back(obj);
    if (toggelObject) out.push_back(toggelObject);
    return out;
}

void KvButtonToToggleBase::Open(engine::GameObject* obj) const {
    GameObjectProvider::StartupObject(obj, Arg(arg));
}

void KvButtonToToggleBase::Close(engine::GameObject* obj) {
    GameObjectProvider::QuitObject(obj);
}

void KvButtonToRadioToggle::ButtonAct() {
    auto* provider = GameObjectProvider::Instance();
    for (engine::GameObject* obj : Targets()) {
        // Each target is judged by its own state, so one may close while the other opens. Closing
        // leaves the siblings alone.
        if (obj->ActiveSelf()) {
            Close(obj);
            continue;
        }
        Open(obj);
        if (provider)
            for (const auto& name : siblingToggleObjName) provider->QuitObject(name);
        for (const auto& sibling : siblingToggleObj)
            if (sibling) Close(sibling);
    }
}

void KvButtonToToggleObject::ButtonAct() {
    auto* provider = GameObjectProvider::Instance();
    for (engine::GameObject* obj : Targets()) {
        bool covered = false;
        if (provider)
            for (const auto& name : coveredObjectNames) {
                engine::GameObject* cover = provider->GetObject(name);
                if (cover && cover->ActiveSelf()) covered = true;
            }
        // If the target and a cover are both active, the press quits the covers and opens the
        // target again rather than closing it.
        if (covered) {
            // No null check is needed: covered can only be true when provider was set.
            for (const auto& name : coveredObjectNames) provider->QuitObject(name);
            Open(obj);
        } else if (obj->ActiveSelf()) {
            Close(obj);
        } else {
            Open(obj);
        }
    }
}
