/*
 * Hands out reusable instances of templates and prefabs. Each source has an entry with lists of
 * live and parked instance ids, and a map from id to record ties an instance back to its entry.
 * Spawning takes a parked instance or builds one, places it while inactive, then activates it and
 * sends OnSpawned; despawning reverses this. Handlers can call back into the pool at those points,
 * so the lists are updated before they run and a per-instance serial, raised at each spawn and
 * despawn, shows afterwards whether the instance has moved on.
 */
#include "platform/pool/SpawnPool.h"

#include <algorithm>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/pool/PoolManager.h"

namespace pool {

using engine::GameObject;
using engine::Handle;
using engine::Transform;

namespace {

// Tells every component of the instance's tree; handlers may destroy or deactivate parts of it.
void Broadcast(GameObject* root, const std::string& message) {
    // The list grows while it is walked, hence the index instead of an iterator. Gathering the
    // whole tree as handles before sending anything lets objects destroyed by an earlier handler
    // be skipped.
    std::vector<Handle<GameObject>> tree{Handle<GameObject>(root)};
    for (size_t i = 0; i < tree.size(); ++i)
        for (auto* child : tree[i]->transform()->Children()) tree.emplace_back(child->gameObject());
    for (auto& h : tree)
        if (h) h->SendMessage(message);
}

}  // namespace

void SpawnPool::Awake() {
    if (persistent) engine::Engine::Current().DontDestroyOnLoad(gameObject());
    PoolManager::Pools().Add(*this);
    // The count is a total per source, not an addition: with a count of 5, a template listed twice
    // still ends up with 5 instances.
    for (const engine::TemplateRef& templ : preloadTemplates) Preload(SpawnSource(templ), preloadCount);
}

void SpawnPool::MakePersistent() {
    persistent = true;
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void SpawnPool::OnDestroy() {
    PoolManager::Pools().Remove(*this);
    _pending.clear();
    _instances.clear();
    _entries.clear();
}

GameObject* SpawnPool::Spawn(const SpawnSource& source, Transform* parent) {
    return SpawnAt(source, nullptr, nullptr, parent);
}

GameObject* SpawnPool::Spawn(const SpawnSource& source, const engine::Vec3& position,
                             const engine::Quat& rotation, Transform* parent) {
    return SpawnAt(source, &position, &rotation, parent);
}

// A valid template takes precedence over a prefab. Prefabs are compared by stored id, which stays
// in the entry even after the prefab is gone.
SpawnPool::Entry* SpawnPool::FindEntry(const SpawnSource& source) {
    for (auto& e : _entries) {
        if (source.templ.Valid() ? e->templ == source.templ
                                 : (source.prefab && e->prefabId == source.prefab->InstanceId()))
            return e.get();
    }
    return nullptr;
}

// Finds the source's entry or appends a new one. Callers keep the index, which stays valid because
// entries are appended and not removed until OnDestroy clears them.
size_t SpawnPool::EntryIndex(const SpawnSource& source) {
    if (Entry* e = FindEntry(source))
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].get() == e) return i;
    auto e = std::make_unique<Entry>();
    if (source.templ.Valid()) {
        e->templ = source.templ;
    } else {
        e->prefab.Reset(const_cast<GameObject*>(source.prefab));
        e->prefabId = source.prefab->InstanceId();
    }
    _entries.push_back(std::move(e));
    return _entries.size() - 1;
}

Transform* SpawnPool::Staging() {
    // New instances are built under an inactive object, so that their Awake and OnEnable wait until
    // they have been placed.
    if (!_staging) {
        GameObject* s = engine::Engine::Current().CreateObject("staging", gameObject()->GetScene());
        s->SetActive(false);
        s->transform()->SetParent(transform(), false);
        _staging.Reset(s);
    }
    return _staging->transform();
}

GameObject* SpawnPool::MakeInstance(size_t entryIndex) {
    Entry& e = *_entries[entryIndex];
    GameObject* go = nullptr;
    if (e.templ.Valid()) {
        go = engine::Content::Instantiate(e.templ, Staging());
    } else {
        if (!e.prefab) return nullptr;
        go = engine::Content::Instantiate(e.prefab.Get(), Staging());
    }
    // The first instance supplies the source's original local pose, taken before anything can
    // alter it; later spawns are reset to it.
    if (!e.havePose) {
        const Transform* t = go->transform();
        e.pose = {t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
        e.havePose = true;
    }
    // Must come before the move out of the inactive staging object, or the instance would wake
    // under the pool before it has been placed.
    go->SetActive(false);
    go->transform()->SetParent(transform(), false);
    _instances[go->InstanceId()] = Instance{Handle<GameObject>(go), entryIndex, false, 0};
    return go;
}

// Drops ids whose object has been destroyed, along with their records; an id without a record
// counts as dead too.
void SpawnPool::Prune(Entry& e) const {
    auto dead = [this](int64_t id) {
        auto it = _instances.find(id);
        if (it == _instances.end()) return true;
        if (it->second.object) return false;
        _instances.erase(it);
        return true;
    };
    std::erase_if(e.live, dead);
    std::erase_if(e.parked, dead);
}

void SpawnPool::PruneAll() const {
    // The counts and lists are read every frame by whoever watches the pool; instances only die
    // with a destroy somewhere, so without one since the last pass there is nothing to drop.
    if (_prunedAt == engine::DestroyedObjectCount()) return;
    for (auto& e : _entries) Prune(*e);
    _prunedAt = engine::DestroyedObjectCount();
}

GameObject* SpawnPool::SpawnAt(const SpawnSource& source, const engine::Vec3* position,
                               const engine::Quat* rotation, Transform* parent) {
    if (!source.Valid()) return nullptr;
    const size_t index = EntryIndex(source);
    Entry* e = _entries[index].get();
    Prune(*e);

    GameObject* go = nullptr;
    // A negative limit means none. With a limit of 3 and three live, recycling despawns the front
    // id, the oldest because spawns append at the back; a limit of 0 has nothing to recycle and
    // yields null.
    if (e->limit >= 0 && static_cast<int>(e->live.size()) >= e->limit) {
        if (!e->recycleOldest || e->live.empty()) return nullptr;
        Handle<GameObject> oldest = _instances[e->live.front()].object;
        Despawn(oldest.Get());
        // Its despawn handlers may have destroyed it or spawned it again.
        if (!oldest || FindLive(oldest.Get())) return nullptr;
        go = oldest.Get();
    } else if (!e->parked.empty()) {
        go = _instances[e->parked.front()].object.Get();
    } else {
        go = MakeInstance(index);
        if (!go) return nullptr;
    }
    // Fetched again by index because handlers or instantiation may have run other code since the
    // first lookup.
    e = _entries[index].get();

    const int64_t id = go->InstanceId();
    std::erase(e->parked, id);
    e->live.push_back(id);
    Instance& inst = _instances[id];
    inst.live = true;
    // Marks this life of the instance: timers set during an earlier one no longer match.
    const uint64_t serial = ++inst.serial;

    // A recycled instance may have been activated by its handlers; it has to be inactive here so
    // that OnEnable runs with the final parent and pose.
    go->SetActive(false);
    Transform* t = go->transform();
    t->SetParent(parent ? parent : transform(), false);
    // A given position and rotation are in world space, while the saved pose is local to the
    // parent. The scale is restored in both cases, undoing changes from an earlier use.
    if (position) {
        t->SetPosition(*position);
        t->SetRotation(*rotation);
    } else {
        t->SetLocalPosition(e->pose.position);
        t->SetLocalRotation(e->pose.rotation);
    }
    t->SetLocalScale(e->pose.scale);

    Handle<GameObject> h(go);
    go->SetActive(true);
    // OnEnable handlers may already have despawned or destroyed it.
    if (!h || _instances[id].serial != serial) return h.Get();
    Broadcast(go, "OnSpawned");
    return h.Get();
}

const SpawnPool::Instance* SpawnPool::FindLive(const GameObject* instance) const {
    if (!instance) return nullptr;
    auto it = _instances.find(instance->InstanceId());
    if (it == _instances.end() || !it->second.live || !it->second.object) return nullptr;
    return &it->second;
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    return FindLive(instance) != nullptr;
}

bool SpawnPool::Despawn(GameObject* instance, Transform* parent) {
    if (!FindLive(instance)) return false;
    const int64_t id = instance->InstanceId();
    Instance& inst = _instances[id];
    Entry& e = *_entries[inst.entry];
    // All records change before the handlers run: a nested Despawn then returns false, and a
    // nested Spawn may take the instance from the parked list.
    inst.live = false;
    const uint64_t serial = ++inst.serial;
    std::erase(e.live, id);
    e.parked.push_back(id);

    Handle<GameObject> h(instance);
    // Held as a handle because a handler may destroy the target parent; the instance then stays
    // where it is.
    Handle<GameObject> to(parent ? parent->gameObject() : gameObject());
    Broadcast(instance, "OnDespawned");
    // A handler that spawned it again owns it now.
    if (!h || _instances[id].serial != serial) return true;
    instance->SetActive(false);
    if (h && to) instance->transform()->SetParent(to->transform(), false);
    return true;
}

bool SpawnPool::DespawnAfter(GameObject* instance, float seconds, Transform* parent) {
    const Instance* inst = FindLive(instance);
    if (!inst) return false;
    if (seconds <= 0) return Despawn(instance, parent);
    // The serial ties the timer to this life. If it is 1 now, an early despawn makes it 2 and a
    // respawn 3, so the timer is dropped and the new life is not cut short.
    _pending.push_back({instance->InstanceId(), inst->serial,
                        engine::Time::GameTime() + static_cast<double>(seconds),
                        Handle<GameObject>(parent ? parent->gameObject() : nullptr)});
    return true;
}

void SpawnPool::Update() {
    if (_pending.empty()) return;
    const double now = engine::Time::GameTime();
    std::vector<PendingDespawn> due;
    // Due timers are moved out first, since handlers run by Despawn may call DespawnAfter and
    // append to the pending list during a walk over it.
    std::erase_if(_pending, [&](const PendingDespawn& p) {
        auto it = _instances.find(p.id);
        if (it == _instances.end() || it->second.serial != p.serial || !it->second.live) return true;
        if (p.at > now) return false;
        due.push_back(p);
        return true;
    });
    for (auto& p : due) {
        auto it = _instances.find(p.id);
        // Checked again because the handlers of a timer handled earlier in this loop may have
        // despawned or reused this instance.
        if (it == _instances.end() || it->second.serial != p.serial) continue;
        Despawn(it->second.object.Get(), p.parent ? p.parent->transform() : nullptr);
    }
}

void SpawnPool::DespawnAll() {
    // Despawn edits the live lists, so the handles are copied first. Instances spawned by handlers
    // during the pass are not in the copy and stay out.
    std::vector<Handle<GameObject>> live;
    for (auto& e : _entries) {
        Prune(*e);
        for (int64_t id : e->live) live.push_back(_instances[id].object);
    }
    for (auto& h : live)
        if (h) Despawn(h.Get());
}

void SpawnPool::Preload(const SpawnSource& source, int count) {
    if (!source.Valid()) return;
    const size_t index = EntryIndex(source);
    for (;;) {
        Entry& e = *_entries[index];
        Prune(e);
        // Live and parked instances both count: with 2 live and 1 parked, a count of 5 builds two
        // more. The spawn limit plays no part here.
        if (static_cast<int>(e.live.size() + e.parked.size()) >= count) return;
        GameObject* go = MakeInstance(index);
        if (!go) return;
        _entries[index]->parked.push_back(go->InstanceId());
    }
}

// Takes effect at the next spawn; lowering the limit despawns nothing that is already out.
void SpawnPool::SetLimit(const SpawnSource& source, int limit, bool recycleOldest) {
    if (!source.Valid()) return;
    Entry& e = *_entries[EntryIndex(source)];
    e.limit = limit;
    e.recycleOldest = recycleOldest;
}

int SpawnPool::SpawnedCount() const {
    PruneAll();
    size_t n = 0;
    for (auto& e : _entries) n += e->live.size();
    return static_cast<int>(n);
}

int SpawnPool::DespawnedCount() const {
    PruneAll();
    size_t n = 0;
    for (auto& e : _entries) n += e->parked.size();
    return static_cast<int>(n);
}

std::vector<GameObject*> SpawnPool::SpawnedInstances() const {
    std::vector<GameObject*> out;
    SpawnedInstances(out);
    return out;
}

// Refills the caller's vector so its memory can be reused. The order is by source entry, then
// oldest spawn first within an entry.
void SpawnPool::SpawnedInstances(std::vector<GameObject*>& out) const {
    PruneAll();
    out.clear();
    for (auto& e : _entries)
        for (int64_t id : e->live) out.push_back(_instances.at(id).object.Get());
}

}  // namespace pool
