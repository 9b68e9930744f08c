#pragma once
// Behaviour attached to a scene object. The engine calls the hooks below in this order:
// Awake (when the object first becomes active), OnEnable, Start (before the first update),
// FixedUpdate every fixed step, Update and LateUpdate every frame, OnDisable, OnDestroy.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

struct TypeInfo;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const { return _gameObject->transform(); }
    const std::string& Name() const { return _gameObject->Name(); }
    const std::string& Tag() const { return _gameObject->Tag(); }
    bool CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enabledEffective; }

    template <class T>
    T* GetComponent() const { return _gameObject->GetComponent<T>(); }

    // Starts a routine that runs now until its first wait, then resumes across frames.
    // Routines stop when this component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // The registered type name ("" for types the registry does not know).
    const std::string& TypeName() const;
    // Its dynamic type's slot (see ComponentCast.h), 0 until the engine has registered it.
    uint32_t TypeSlot() const { return _typeSlot; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    void RefreshEnabled();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _enabledEffective = false;
    bool _awoken = false;
    bool _started = false;
    bool _destroyed = false;  // OnDestroy has run
    bool _queued = false;     // waiting for the end of a batch
    size_t _slot = 0;         // index in the engine's component list
    // Which of FixedUpdate, Update, LateUpdate (bits 0, 1, 2) its type has of its own; whether it
    // is in the engine's lists of components the frame calls (enabled and started); and its place
    // in registration order, by which those lists are sorted.
    uint8_t _phaseMask = 0;
    bool _runnable = false;
    uint64_t _order = 0;
    uint32_t _typeSlot = 0;
    // Its registry entry once found: a type's entry never changes once registered, and bots and
    // scripts ask a component its type name many times a frame.
    mutable const TypeInfo* _typeInfo = nullptr;
    static uint8_t OwnPhases(const Component& c);
};

}  // namespace engine
