#pragma once
// A small cache of templates loaded from the packaged resources. Screens ask for the same template
// (a card, an icon set) many times while they are open; the cache keeps one loaded copy and drops
// it once nobody has asked for it across two clean-ups, so opening and closing a screen does not
// reload its templates every time.
//
// A cached template is a live but inactive object tree kept across scene loads: its components
// never run, and callers copy it with engine::Content::Instantiate(original, parent).
#include <map>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class KvResourceManager {
  public:
    // Uses that a template survives; each getObject renews them, each unloadAll spends one.
    static constexpr int kResourceLifeCount = 2;

    // The cached template at content `path` ("templates/cardSlot"), loaded on first use; null when
    // the file is missing or broken (the miss is cached too, with its life count).
    static engine::GameObject* getObject(const std::string& path);
    // The template's component T, or null.
    template <class T>
    static T* getObject(const std::string& path) {
        engine::GameObject* go = getObject(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Spends one use of every cached template and drops those that reach 0, then lets the content
    // cache go.
    static void unloadAll();

    static const std::map<std::string, engine::Handle<engine::GameObject>>& resourceCache() {
        return _resourceCache;
    }
    static const std::map<std::string, int>& lifeCount() { return _lifeCount; }
    // Forgets every entry (their objects go with the engine that owns them).
    static void Clear();

  private:
    static engine::GameObject* Holder();

    static inline std::map<std::string, engine::Handle<engine::GameObject>> _resourceCache;
    static inline std::map<std::string, int> _lifeCount;
    static inline engine::Handle<engine::GameObject> _holder;
};
