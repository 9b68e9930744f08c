#pragma once
// A scene object: a name, tag and layer, an active flag, a transform and a list of components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Component;
class Engine;
struct Scene;

class GameObject : public Object {
  public:
    // Creates an active root object in the active scene of the current engine.
    static GameObject* Create(const std::string& name = "GameObject");
    ~GameObject() override;

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene* GetScene() const { return _scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds an already constructed component (the type registry's factories use this).
    Component* AddComponent(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && t->Alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && t->Alive()) out.push_back(t);
        return out;
    }
    // Depth-first over this object and its descendants; inactive ones only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || _activeInHierarchy)
            if (T* t = GetComponent<T>()) return t;
        for (auto* c : _transform.Children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into `out` (cleared first), for callers that ask every frame and keep the buffer.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls the public method `name` (as declared to the type registry) on every component of this
    // object that has one; returns whether any did. The argument is passed when the method takes one.
    bool SendMessage(const std::string& name);
    bool SendMessage(const std::string& name, const struct Value& arg);

    // Engine bookkeeping, used by Transform and Engine.
    void DetachFromRoots();
    void AttachToRoots();
    void OnParentChanged();
    const std::vector<Transform*>& SiblingRoots() const;
    bool DestroyRequested() const { return _destroyRequested; }

  private:
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || _activeInHierarchy)
            for (auto& c : _components)
                if (auto* t = ComponentCast<T>(c.get()); t && t->Alive()) out.push_back(t);
        for (auto* c : _transform.Children()) c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    Scene* _scene = nullptr;
    Engine* _engine = nullptr;  // the engine that made it, which keeps it in its tag index
    size_t _slot = 0;           // index in the engine's object list
};

}  // namespace engine
