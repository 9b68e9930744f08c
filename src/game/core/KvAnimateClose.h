#pragma once
// Objects that close through an exit animation: the animator's "exitTrigger" starts it and the
// animation's end event (OnActionEnd) finishes the close; a close whose animation never reports its
// end finishes after quitDuration seconds.
#include <string>

#include "game/core/KvObject.h"
#include "platform/scene/Animator.h"

class KvAnimateClose : public KvObject {
public:
    engine::Handle<engine::Animator> anim;
    float quitDuration = 0.5f;
    bool isQuit = false;
    bool isKill = false;
    float quitStartTime = 0;
    bool quitAndDestory = false;  // a finished quit destroys the object instead of hiding it
    int defaultSateName = 0;      // hash of the animator's state at creation
    static int ExitTriggerHash();

    using KvObject::Startup;
    void Awake() override;
    void Start() override;
    void Update() override;
    void Startup() override;
    void Quit() override;
    void Kill() override;
    void QuitEnd();
    void KillEnd();

private:
    void Unsubscribe();
    // Starts the exit animation and calls `end` when it is over (at once without an animator).
    void BeginClose(void (KvAnimateClose::*end)());
};

// Closes through the exit animation, then goes back to its pool (or hides when it is not pooled).
class KvAnimateDespawn : public KvObject {
public:
    engine::Handle<engine::Animator> anim;
    std::string poolName;

    void Awake() override;
    void Quit() override;
    void QuitEnd();
};

// Closes itself `destroyTime` seconds after being enabled (never when 0).
class KvSimpleAnimateDespawn : public KvAnimateDespawn {
public:
    float destroyTime = 0;
    float endTime = 0;
    bool isQuit = false;

    void OnEnable() override;
    void Update() override;
};

// Plays its object's legacy animation when started up.
class KvSimpleObject : public KvObject {
public:
    using KvObject::Startup;
    void Startup() override;
    void Quit() override;
};
