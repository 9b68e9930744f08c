#pragma once
// The pools of the running engine by name:
//
//   pool::SpawnPool& sounds = pool::PoolManager::Pools().Create("audio", pool::PoolLifetime::Persistent);
//   GameObject* pop = pool::PoolManager::Pools()["effects"].Spawn(TemplateRef{"templates/pop"}, pos, rot);
//
// A name belongs to one live pool at a time: the first pool to claim it keeps it, and a pool placed
// in content under a taken name still works when reached directly but is not listed. A pool that is
// destroyed (with its scene, or through Destroy) leaves the list at once.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/pool/SpawnPool.h"

namespace pool {

enum class PoolLifetime {
    Scene,       // goes with the scene that was active when it was made
    Persistent,  // kept across scene loads
};

class PoolRegistry {
  public:
    // The pool of that name; one with scene lifetime is made when there is none.
    SpawnPool& operator[](const std::string& name) { return Create(name); }
    // The pool of that name, made when missing. Asking an existing scene pool for Persistent makes it
    // persistent; the other way round leaves it as it is.
    SpawnPool& Create(const std::string& name, PoolLifetime lifetime = PoolLifetime::Scene);
    SpawnPool* Find(const std::string& name) const;
    bool Exists(const std::string& name) const { return Find(name) != nullptr; }
    // Destroys the pool's object with its parked instances and the live ones under it; the name is
    // free again at once. False when there is no such pool.
    bool Destroy(const std::string& name);
    std::vector<std::string> Names() const;

    // Called by the pools themselves.
    bool Add(SpawnPool& pool);
    void Remove(const SpawnPool& pool);

  private:
    mutable std::map<std::string, engine::Handle<SpawnPool>> _pools;
};

class PoolManager {
  public:
    static PoolRegistry& Pools();
};

}  // namespace pool
