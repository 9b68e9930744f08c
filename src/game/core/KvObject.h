#pragma once
// The open/close/destroy protocol of screens, pop-ups and effects: whatever is opened by name goes
// through Startup, Quit and Kill, so providers and scripts need not know what the object is.
#include <string>

#include "game/core/KvAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Value.h"

enum class KvObjectType {
    KvDefault = 0,
    loading = 1,
    netTransferWaiting = 10,
    titleMenu = 20,
    optionMenu = 21,
    screenBoundary = 22,
    bulletBuilder = 23,
    timer = 24,
    charGauge = 25,
    result = 26,
    charInfo = 27,
    map = 28,
    mainBG = 100,
    player = 110,
};

class KvObject : public engine::Component {
public:
    KvAction<> OnActionStart;
    KvAction<> OnActionImpact;
    KvAction<> OnActionEnd;
    bool isQuitUsingCoroutine = false;  // quit at the end of the frame instead of at once

    // Enables this component and activates its object.
    virtual void Startup();
    // Startup with an argument that subclasses read (the deck opening's deck, say).
    virtual void Startup(const engine::Value& arg);
    // Deactivates the object, at once or at the end of the frame (isQuitUsingCoroutine).
    virtual void Quit();
    // Destroys the object: 0.001 s later while time runs, at the end of this frame while it is stopped.
    virtual void Kill();
    // A hook for subclasses; the base never starts it.
    virtual engine::Routine StartupCoroutine();
    // Waits for the end of the frame, then deactivates the object.
    virtual engine::Routine QuitCoroutine();
    virtual void Message(const std::string& msg) { (void)msg; }
    virtual void Pause() {}
    virtual void Resume() {}
    // The base answers the empty value.
    virtual engine::Value GetValue(const engine::Value& arg) {
        (void)arg;
        return {};
    }

    void ActionStart() { OnActionStart.doAction(); }
    void ActionImpact() { OnActionImpact.doAction(); }
    void ActionEnd() { OnActionEnd.doAction(); }

protected:
    // Destroys the object the way Kill does.
    void DestroyObject();
};

class KvObjectWithID : public KvObject {
public:
    std::string objectID;
};

// Deactivates its object when an animation event calls TurnOff.
class KvObjectTurn : public engine::Component {
public:
    void TurnOff() { gameObject()->SetActive(false); }
};

// Registers the lifecycle components; the animation-event names ("OnActionStart", "OnActionImpact",
// "OnActionEnd", "Message") are methods of every KvObject.
void RegisterLifecycleTypes();
