/*
 * Routes spawn and despawn requests to pools found by name in the PoolManager. Spawning goes
 * through Create, while despawning only uses Find and so does not bring a pool into being.
 * Despawns first ask whether the named pool has the object out, and fall back to deactivating it
 * when that fails.
 */
#include "game/core/PoolUtility.h"

#include "game/core/KvSimpleDespawn.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/pool/PoolManager.h"

using engine::GameObject;

namespace {

// Null both when no pool has that name and when the pool does not count `obj` as spawned, so
// callers handle the two cases alike.
pool::SpawnPool* LivePoolOf(const std::string& poolName, const GameObject* obj) {
    pool::SpawnPool* p = pool::PoolManager::Pools().Find(poolName);
    return p && p->IsSpawned(obj) ? p : nullptr;
}

}  // namespace

GameObject* PoolUtility::Spawn(const std::string& poolName, const pool::SpawnSource& templ,
                               const std::string& parentTag) {
    GameObject* parent = parentTag.empty() ? nullptr : engine::Engine::Current().FindWithTag(parentTag);
    return Spawn(poolName, templ, parent ? parent->transform() : nullptr);
}

GameObject* PoolUtility::Spawn(const std::string& poolName, const pool::SpawnSource& templ,
                               engine::Transform* parentObj) {
    // Tested before Create, so an empty template does not leave a new pool behind.
    if (!templ.Valid()) return nullptr;
    return pool::PoolManager::Pools().Create(poolName).Spawn(templ, parentObj);
}

GameObject* PoolUtility::Spawn(const std::string& poolName, const pool::SpawnSource& templ,
                               const engine::Vec3& pos, const engine::Quat& rot,
                               engine::Transform* parentObj) {
    if (!templ.Valid()) return nullptr;
    return pool::PoolManager::Pools().Create(poolName).Spawn(templ, pos, rot, parentObj);
}

void PoolUtility::Despawn(const std::string& poolName, GameObject* obj, bool dontTriggerNoSpawned) {
    DespawnToParent(poolName, obj, nullptr, dontTriggerNoSpawned);
}

void PoolUtility::DespawnToParent(const std::string& poolName, GameObject* obj, engine::Transform* parent,
                                  bool dontTriggerNoSpawned) {
    if (!obj) return;
    if (pool::SpawnPool* p = LivePoolOf(poolName, obj)) {
        p->Despawn(obj, parent);
        return;
    }
    if (!dontTriggerNoSpawned && obj->ActiveSelf()) obj->SetActive(false);
}

void PoolUtility::DespawnAll(const std::string& poolName) {
    if (pool::SpawnPool* p = pool::PoolManager::Pools().Find(poolName)) p->DespawnAll();
}

void PoolUtility::DelayedDespawn(const std::string& poolName, GameObject* obj, float time) {
    if (!obj) return;
    if (auto* timer = obj->GetComponent<KvSimpleDespawn>()) {
        // Re-arms the object's own timer the way its enabling does, so a repeated request restarts it.
        if (timer->poolName.empty()) timer->poolName = poolName;
        timer->destroyTime = time;
        timer->isDespawned = false;
        // The deadline must be read from the clock the timer itself is set to use.
        const float now = timer->isRealTime ? engine::Time::RealtimeSinceStartup() : engine::Time::GameTime();
        // A time of 0 sets no deadline; Quit is called directly below, once the other fields are
        // in place.
        timer->disableTime = time == 0 ? 0 : now + time;
        if (time == 0) timer->Quit();
        return;
    }
    if (pool::SpawnPool* p = LivePoolOf(poolName, obj)) {
        p->DespawnAfter(obj, time);
        return;
    }
    // Reached only when the pool does not hold the object, so this ends in SetActive(false) for an
    // active one.
    Despawn(poolName, obj, false);
}
