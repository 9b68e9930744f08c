/*
 * Maps names to handles of live pools, a name staying with the first pool that claims it. Lookups
 * drop entries whose pool has died as they meet them, so even const methods may erase from the
 * map. Create asks Find before it builds a new object.
 */
#include "platform/pool/PoolManager.h"

#include "platform/engine/Engine.h"

namespace pool {

PoolRegistry& PoolManager::Pools() {
    // Entries are handles, so pools of an engine that has been torn down read as missing.
    static PoolRegistry registry;
    return registry;
}

SpawnPool& PoolRegistry::Create(const std::string& name, PoolLifetime lifetime) {
    if (SpawnPool* existing = Find(name)) {
        if (lifetime == PoolLifetime::Persistent) existing->MakePersistent();
        return *existing;
    }
    engine::GameObject* go = engine::GameObject::Create("Pool " + name);
    auto* p = go->AddComponent<SpawnPool>();
    p->poolName = name;
    // Add also accepts a pool that already holds its name, so a repeated claim changes nothing.
    Add(*p);
    if (lifetime == PoolLifetime::Persistent) p->MakePersistent();
    return *p;
}

SpawnPool* PoolRegistry::Find(const std::string& name) const {
    auto it = _pools.find(name);
    if (it == _pools.end()) return nullptr;
    SpawnPool* p = it->second.Get();
    if (!p) _pools.erase(it);
    return p;
}

bool PoolRegistry::Destroy(const std::string& name) {
    SpawnPool* p = Find(name);
    if (!p) return false;
    // Erased before the object is destroyed, so the name is free whenever the destruction itself
    // takes effect.
    _pools.erase(name);
    engine::Engine::Current().Destroy(p->gameObject());
    return true;
}

std::vector<std::string> PoolRegistry::Names() const {
    std::vector<std::string> out;
    for (auto it = _pools.begin(); it != _pools.end();) {
        if (!it->second) {
            it = _pools.erase(it);
            continue;
        }
        out.push_back(it->first);
        ++it;
    }
    return out;
}

bool PoolRegistry::Add(SpawnPool& pool) {
    if (pool.PoolName().empty()) return false;
    SpawnPool* current = Find(pool.PoolName());
    if (current) return current == &pool;
    _pools[pool.PoolName()] = engine::Handle<SpawnPool>(&pool);
    return true;
}

void PoolRegistry::Remove(const SpawnPool& pool) {
    auto it = _pools.find(pool.PoolName());
    // A pool that never got its name must not unlist the one holding it.
    if (it != _pools.end() && (!it->second || it->second.Get() == &pool)) _pools.erase(it);
}

}  // namespace pool
