/*
 * Keeps one manager in _instance, whether GetInstance creates it or a component already in a scene
 * claims the empty handle in Awake.
 */
#include "game/persistence/ICloudManager.h"

#include "platform/engine/GameObject.h"

ICloudManager* ICloudManager::GetInstance() {
    if (ICloudManager* live = _instance.Get()) return live;
    auto* go = engine::GameObject::Create("ICloudManager");
    auto* manager = go->AddComponent<ICloudManager>();
    _instance.Reset(manager);  // also when the object is inactive and Awake has not run
    return manager;
}

void ICloudManager::Awake() {
    if (!_instance) _instance.Reset(this);
}

void ICloudManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void ICloudManager::SetLog(const std::string& text) {
    // An empty text still reaches the callback, with false; without a callback the text is
    // dropped.
    if (selectAction) selectAction(text, !text.empty());
}

void ICloudManager::GetStringIOS(const std::string&) {}
