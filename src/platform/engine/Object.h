#pragma once
// Base of everything the engine owns (scene objects and components) and the weak handle that
// notices when its target has been destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
inline uint64_t structureVersion = 1;
inline uint64_t destroyedObjects = 0;
}
// Changes whenever the shape of the scenes changes: an object made, destroyed, activated,
// deactivated, reparented or moved among its siblings, a component added, enabled, disabled or
// destroyed. Systems that walk the hierarchy every frame keep what they found while it holds.
inline uint64_t StructureVersion() { return detail::structureVersion; }
inline void BumpStructureVersion() { ++detail::structureVersion; }
// How many objects and components have been destroyed in this process: a holder of handles that
// finds it unchanged knows none of them has died since it last looked.
inline uint64_t DestroyedObjectCount() { return detail::destroyedObjects; }

// Shared between an object and its handles: cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Unique per run, never reused.
    int64_t InstanceId() const { return _instanceId; }
    // True until the object is really destroyed (at the end of the frame of the Destroy call).
    bool Alive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::string _name;
    int64_t _instanceId;
    std::shared_ptr<LifeToken> _life;
};

// A reference that reads as null once its target is destroyed, like an engine object reference.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        _ptr = target;
        _life = target ? target->Life() : nullptr;
    }
    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
