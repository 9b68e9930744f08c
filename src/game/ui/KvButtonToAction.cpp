/*
 * Turns a button click into one configured action. Awake subscribes to the button, the listener
 * calls the virtual ButtonAct, and each subclass acts on its own fields. Targets left empty or not
 * found are skipped.
 */
#include "game/ui/KvButtonToAction.h"

#include "game/core/GameObjectProvider.h"
#include "game/core/PrefabProvider.h"
#include "game/ui/KvTab.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/StateGraphRunner.h"

void KvButtonToAction::Awake() {
    // A button assigned beforehand is kept; the lookup on the same object is only the fallback.
    if (!btn) btn = GetComponent<engine::ui::Button>();
    if (btn) _listener = btn->onClick.AddListener([this] { ButtonAct(); });
}

void KvButtonToAction::OnDestroy() {
    // The button may outlive this component; it must not call into a destroyed one.
    if (btn && _listener) btn->onClick.RemoveListener(_listener);
    _listener = 0;
}

std::optional<engine::Value> KvButtonToAction::Arg(const std::string& arg) {
    if (arg.empty()) return std::nullopt;
    return engine::Value(arg);
}

void KvButtonToEvent::ButtonAct() {
    // The named machine and the direct reference are independent: with both set, each gets the
    // event, the named one first.
    if (!fsmObjName.empty())
        if (auto* provider = GameObjectProvider::Instance())
            if (auto* runner = provider->GetFSM(fsmObjName)) runner->SendEvent(eventName);
    if (fsmObj) fsmObj->SendEvent(eventName);
}

void KvButtonToInstance::ButtonAct() {
    const auto startArg = Arg(arg);
    // The two templates are not alternatives: when both are set, one click makes two instances
    // with the same argument and parent tag.
    if (prefabObj.Valid()) PrefabProvider::InstancePrefab(prefabObj, startArg, parentTag);
    if (!prefabName.empty())
        if (auto* provider = PrefabProvider::Instance())
            provider->InstancePrefab(prefabName, startArg, parentTag);
}

void KvButtonToMessage::Send(engine::GameObject* obj) const {
    if (!obj) return;
    if (arg.empty())
        obj->SendMessage(message);
    else
        obj->SendMessage(message, engine::Value(arg));
}

void KvButtonToMessage::ButtonAct() {
    if (message.empty()) return;
    if (messageToSelf) Send(gameObject());
    if (targetObject) Send(targetObject);
    // Looked up at every click, so the name may refer to an object stocked after this button was
    // created.
    if (!targetObjectName.empty())
        if (auto* provider = GameObjectProvider::Instance()) Send(provider->GetObject(targetObjectName));
}

void KvButtonToOpenURL::ButtonAct() {
    auto& eng = engine::Engine::Current();
    // Recorded even when no handler is installed.
    eng.openedUrls.push_back(url);
    if (eng.urlHandler) eng.urlHandler(url);
}

void KvButtonToTabSelect::ButtonAct() {
    if (tabSelect) tabSelect->TabSelect(selectNum);
}
