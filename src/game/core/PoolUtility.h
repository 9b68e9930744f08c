#pragma once
// The game's way into the named object pools: spawns that make the pool on first use, and despawns
// that also accept objects no pool made (those are simply switched off), so callers need not know
// whether an effect came from a pool or from the scene.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/pool/SpawnSource.h"

struct PoolUtility {
    // Under the object carrying `parentTag` (the pool's own object when none does).
    static engine::GameObject* Spawn(const std::string& poolName, const pool::SpawnSource& templ,
                                     const std::string& parentTag);
    // Null for an empty template. Makes the pool when missing, then takes an instance from it.
    static engine::GameObject* Spawn(const std::string& poolName, const pool::SpawnSource& templ,
                                     engine::Transform* parentObj = nullptr);
    static engine::GameObject* Spawn(const std::string& poolName, const pool::SpawnSource& templ,
                                     const engine::Vec3& pos, const engine::Quat& rot,
                                     engine::Transform* parentObj = nullptr);

    // A live instance of the pool goes back to it; any other object is deactivated unless
    // `dontTriggerNoSpawned`. Null is ignored.
    static void Despawn(const std::string& poolName, engine::GameObject* obj,
                        bool dontTriggerNoSpawned = false);
    // The same, parking a pooled instance under `parent`.
    static void DespawnToParent(const std::string& poolName, engine::GameObject* obj,
                                engine::Transform* parent, bool dontTriggerNoSpawned = false);
    // Every live instance of an existing pool goes back to it.
    static void DespawnAll(const std::string& poolName);
    // After `time` seconds: through the object's KvSimpleDespawn when it has one, else through the
    // pool's own timer for a live instance; any other object is despawned at once.
    static void DelayedDespawn(const std::string& poolName, engine::GameObject* obj, float time);
};
