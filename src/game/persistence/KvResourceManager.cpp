/*
 * Loads templates by path, keeps them under one inactive holder object and counts down their
 * remaining uses. getObject fills the cache and renews the count, unloadAll lowers it and destroys
 * what reaches 0, and Clear forgets everything, holder included. The two maps share the path as
 * key.
 */
#include "game/persistence/KvResourceManager.h"

#include <exception>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

engine::GameObject* KvResourceManager::Holder() {
    if (engine::GameObject* h = _holder.Get()) return h;
    auto& eng = engine::Engine::Current();
    engine::GameObject* h = eng.CreateObject("KvResourceManager");
    eng.DontDestroyOnLoad(h);
    h->SetActive(false);  // templates under it stay asleep
    _holder.Reset(h);
    return h;
}

// Without an engine it returns null and records nothing. An entry with an empty handle counts as
// absent, so its path is loaded again.
engine::GameObject* KvResourceManager::getObject(const std::string& path) {
    if (!engine::Engine::TryCurrent()) return nullptr;
    auto cached = _resourceCache.find(path);
    if (cached != _resourceCache.end() && cached->second) {
        _lifeCount[path] = kResourceLifeCount;
        return cached->second.Get();
    }
    engine::GameObject* loaded = nullptr;
    try {
        engine::GameObject* holder = Holder();
        loaded = engine::Content::Instantiate(path, holder->transform());
        // Instantiate names copies "X(Clone)"; the cached one stands for the template itself.
        const std::string& name = loaded->Name();
        constexpr std::string_view kClone = "(Clone)";
        if (name.size() >= kClone.size() &&
            name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0)
            loaded->SetName(name.substr(0, name.size() - kClone.size()));
    } catch (const std::exception&) {
        loaded = nullptr;
    }
    _resourceCache[path].Reset(loaded);
    _lifeCount[path] = kResourceLifeCount;
    return loaded;
}

void KvResourceManager::unloadAll() {
    for (auto& [path, count] : _lifeCount) {
        // With a count of 2, the first call leaves 1 and the second destroys the object. The entry
        // stays at 0 and is skipped here until getObject renews it.
        if (count <= 0) continue;
        if (--count > 0) continue;
        auto it = _resourceCache.find(path);
        if (it == _resourceCache.end()) continue;
        if (engine::GameObject* go = it->second.Get())
            if (auto* eng = engine::Engine::TryCurrent()) eng->Destroy(go);
        it->second.Reset();
    }
    engine::Resources::ClearCache();
}

void KvResourceManager::Clear() {
    _resourceCache.clear();
    _lifeCount.clear();
    _holder.Reset();
}
