/*
 * Closes the object when its deadline passes, when Quit is called, or when it is disabled with
 * disableToDespawn set. The isDespawned flag is shared by these paths and cleared on enabling, so
 * one showing is despawned at most once.
 */
#include "game/core/KvSimpleDespawn.h"

#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"

float KvSimpleDespawn::Now() const {
    return isRealTime ? engine::Time::RealtimeSinceStartup() : engine::Time::GameTime();
}

bool KvSimpleDespawn::IsPooled() const {
    const pool::SpawnPool* p = pool::PoolManager::Pools().Find(poolName);
    return p && p->IsSpawned(gameObject());
}

void KvSimpleDespawn::OnEnable() {
    isDespawned = false;
    // Zero means no deadline, because Update requires disableTime above 0.
    disableTime = destroyTime == 0 ? 0 : Now() + destroyTime;
}

void KvSimpleDespawn::Update() {
    if (disableTime > 0 && Now() > disableTime && !isDespawned) Quit();
}

void KvSimpleDespawn::Quit() {
    if (!IsPooled()) {
        gameObject()->SetActive(false);
        return;
    }
    if (isDespawned) return;
    // Set before Despawn, so an OnDisable raised during it does not despawn again.
    isDespawned = true;
    pool::PoolManager::Pools().Find(poolName)->Despawn(gameObject());
}

void KvSimpleDespawn::OnDisable() {
    if (disableToDespawn && !isDespawned && IsPooled()) {
        isDespawned = true;
        pool::PoolManager::Pools().Find(poolName)->Despawn(gameObject());
    }
}
