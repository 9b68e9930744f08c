#pragma once
// A named pool of reusable scene objects. Instances are made from a template or a live prefab and,
// once despawned, parked inactive under the pool's own object until the next spawn asks for one.
//
// Lifetime: the pool object lives in the scene that was active when it was made, so a single scene
// load takes the pool, its parked instances and the live ones spawned without a parent with it. A
// persistent pool (`persistent`, MakePersistent, or PoolLifetime::Persistent) sits in the objects kept
// across loads instead; sounds that outlive their scene need that. Instances spawned under a parent
// elsewhere live and die with that parent: the pool notices a destroyed instance and never hands it
// out again, and when the pool itself goes, such instances are left to their parents.
//
// Components of an instance (and of its children) that declare a method "OnSpawned" or
// "OnDespawned" to the type registry get it called after each spawn and before each despawn.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/pool/SpawnSource.h"

namespace pool {

class SpawnPool : public engine::Component {
  public:
    std::string poolName;     // the name the registry knows it by; content-placed pools register on Awake
    bool persistent = false;  // kept across scene loads
    // Made inactive when the pool wakes, `preloadCount` of each, so a scene that spawns them at a
    // steady rate makes no objects while it plays.
    std::vector<engine::TemplateRef> preloadTemplates;
    int preloadCount = 0;

    const std::string& PoolName() const { return poolName; }
    // Moves the pool to the objects kept across scene loads (there is no way back).
    void MakePersistent();

    // An instance at the template's own local pose, under `parent` (the pool's object when null).
    // Null when the source is empty, or when the source's limit is reached and recycling is off.
    // A missing or broken template throws engine::ContentError.
    engine::GameObject* Spawn(const SpawnSource& source, engine::Transform* parent = nullptr);
    // The same at a world position and rotation.
    engine::GameObject* Spawn(const SpawnSource& source, const engine::Vec3& position,
                              const engine::Quat& rotation, engine::Transform* parent = nullptr);

    // Whether `instance` is one of this pool's live (spawned, not yet despawned) instances.
    bool IsSpawned(const engine::GameObject* instance) const;
    // Deactivates a live instance and parks it under `parent` (the pool's object when null) for reuse.
    // False, and nothing happens, when it is not live in this pool.
    bool Despawn(engine::GameObject* instance, engine::Transform* parent = nullptr);
    // Despawns after `seconds` of game time; a despawn or respawn in between cancels it.
    bool DespawnAfter(engine::GameObject* instance, float seconds, engine::Transform* parent = nullptr);
    void DespawnAll();

    // Makes inactive instances until the source has `count` instances in all, so the first spawns
    // instance nothing. Preloaded instances get Awake only when first spawned.
    void Preload(const SpawnSource& source, int count);
    // At most `limit` live instances of the source (negative: no limit). When full, a spawn returns
    // null, or with `recycleOldest` despawns the longest-living instance and hands that out.
    void SetLimit(const SpawnSource& source, int limit, bool recycleOldest = false);

    int SpawnedCount() const;
    int DespawnedCount() const;
    std::vector<engine::GameObject*> SpawnedInstances() const;
    // The same into `out` (cleared first), for callers that ask every frame and keep the buffer.
    void SpawnedInstances(std::vector<engine::GameObject*>& out) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Pose {
        engine::Vec3 position{0};
        engine::Quat rotation{1, 0, 0, 0};
        engine::Vec3 scale{1};
    };
    struct Entry {
        engine::TemplateRef templ;
        engine::Handle<engine::GameObject> prefab;
        int64_t prefabId = 0;
        std::deque<int64_t> live;    // spawn order, oldest first
        std::deque<int64_t> parked;  // despawn order, oldest first
        int limit = -1;
        bool recycleOldest = false;
        bool havePose = false;
        Pose pose;  // the template root's local pose, re-applied on every spawn
    };
    struct Instance {
        engine::Handle<engine::GameObject> object;
        size_t entry = 0;
        bool live = false;
        uint64_t serial = 0;  // bumped on every spawn and despawn
    };
    struct PendingDespawn {
        int64_t id;
        uint64_t serial;
        double at;
        engine::Handle<engine::GameObject> parent;
    };

    engine::GameObject* SpawnAt(const SpawnSource& source, const engine::Vec3* position,
                                const engine::Quat* rotation, engine::Transform* parent);
    Entry* FindEntry(const SpawnSource& source);
    size_t EntryIndex(const SpawnSource& source);
    engine::GameObject* MakeInstance(size_t entryIndex);
    engine::Transform* Staging();
    // Drops instances that were destroyed behind the pool's back.
    void Prune(Entry& e) const;
    void PruneAll() const;
    const Instance* FindLive(const engine::GameObject* instance) const;

    // Mutable so that the read-only queries can forget destroyed instances as they find them.
    mutable std::vector<std::unique_ptr<Entry>> _entries;
    mutable std::unordered_map<int64_t, Instance> _instances;
    // DestroyedObjectCount() when every entry was last pruned: while it holds, none can be dead.
    mutable uint64_t _prunedAt = UINT64_MAX;
    std::vector<PendingDespawn> _pending;
    engine::Handle<engine::GameObject> _staging;
};

}  // namespace pool
