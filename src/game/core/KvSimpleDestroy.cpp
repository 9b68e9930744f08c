/*
 * Measures the time since OnEnable or Init and closes the object once it exceeds destroyTime. The
 * isCompleted flag stops Update from closing it twice.
 */
#include "game/core/KvSimpleDestroy.h"

#include "game/core/GameObjectProvider.h"
#include "platform/engine/Time.h"

float KvSimpleDestroy::Now() const {
    return ignoreTimeScale ? engine::Time::RealtimeSinceStartup() : engine::Time::GameTime();
}

void KvSimpleDestroy::OnEnable() {
    startTime = Now();
    isCompleted = false;
}

void KvSimpleDestroy::Init(float time, bool disable, bool ignoreScale) {
    destroyTime = time;
    disableObject = disable;
    ignoreTimeScale = ignoreScale;
    // Runs after ignoreTimeScale is stored, so startTime is read from the same clock that Update
    // compares with.
    OnEnable();
}

void KvSimpleDestroy::Update() {
    if (isCompleted || Now() - startTime <= destroyTime) return;
    isCompleted = true;
    Quit();
}

void KvSimpleDestroy::Quit() {
    if (disableObject)
        gameObject()->SetActive(false);
    else
        GameObjectProvider::KillObject(gameObject());
}
