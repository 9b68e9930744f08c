/*
 * Keeps a static flag shared by all instances, so a second object can recognise itself.
 */
#include "game/persistence/StartFlag.h"

#include "platform/engine/Engine.h"

void StartFlag::Awake() {
    if (_isStart) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _isStart = true;
}

void StartFlag::OnApplicationQuit() {
    _isStart = false;
}
