/*
 * Keeps one cover reachable through a static handle and switches its objects on and off.
 */
#include "game/match/SceneTransition.h"

#include "platform/engine/Engine.h"

void SceneTransition::Awake() {
    if (Instance() && Instance() != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
}

void SceneTransition::Start() {
    // The handle stays set while the object is inactive, so TurnOn can still be reached through
    // Instance.
    if (Instance() == this) TurnOff();
}

void SceneTransition::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

void SceneTransition::TurnOn() {
    if (engine::GameObject* cover = activeObj.Get()) cover->SetActive(true);
    gameObject()->SetActive(true);
}

void SceneTransition::TurnOff() {
    if (engine::GameObject* cover = activeObj.Get()) cover->SetActive(false);
    gameObject()->SetActive(false);
}
