/*
 * Closes objects after an exit animation instead of at once. Quit and Kill set the exit trigger
 * and wait; the end comes from OnActionEnd or, failing that, from the timeout in Update, and
 * QuitEnd or KillEnd then clears the flags and subscriptions. KvAnimateDespawn hands its object
 * back to a pool at the end, and KvSimpleAnimateDespawn quits by a timer.
 */
#include "game/core/KvAnimateClose.h"

#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/Animation.h"

namespace {
float Now() { return engine::Time::GameTime(); }
}  // namespace

int KvAnimateClose::ExitTriggerHash() {
    static const int hash = engine::Animator::StringToHash("exitTrigger");
    return hash;
}

void KvAnimateClose::Awake() {
    if (!anim) anim.Reset(GetComponent<engine::Animator>());
    if (anim) defaultSateName = anim->GetCurrentStateInfo().fullPathHash;
    (void)ExitTriggerHash();
}

void KvAnimateClose::Start() {
    isQuit = false;
    isKill = false;
}

void KvAnimateClose::Unsubscribe() { OnActionEnd.OffAction(this, &KvAnimateClose::QuitEnd); OnActionEnd.OffAction(this, &KvAnimateClose::KillEnd); }

void KvAnimateClose::Quit() {
    if (!gameObject()->ActiveInHierarchy()) return;
    isQuit = true;
    BeginClose(&KvAnimateClose::QuitEnd);
}

void KvAnimateClose::Kill() {
    isKill = true;
    BeginClose(&KvAnimateClose::KillEnd);
}

// Without an animator the end runs at once, inside the caller's Quit or Kill. Closing again while
// waiting restarts the timeout but does not subscribe twice, because OnAction skips an equal
// handler.
void KvAnimateClose::BeginClose(void (KvAnimateClose::*end)()) {
    quitStartTime = Now();
    if (!anim) {
        (this->*end)();
        return;
    }
    anim->SetTrigger(ExitTriggerHash());
    OnActionEnd.OnAction(this, end);
}

void KvAnimateClose::Update() {
    // With Quit at 10.0 and quitDuration 0.5, the first update after 10.5 closes the object even
    // if OnActionEnd has not fired.
    if ((isQuit || isKill) && Now() > quitStartTime + quitDuration) {
        const bool wasQuit = isQuit;
        isQuit = isKill = false;
        if (wasQuit) QuitEnd();
        else KillEnd();
    }
}

void KvAnimateClose::QuitEnd() {
    isQuit = isKill = false;
    Unsubscribe();
    if (quitAndDestory)
        DestroyObject();
    else
        KvObject::Quit();
}

void KvAnimateClose::KillEnd() {
    isQuit = isKill = false;
    Unsubscribe();
    DestroyObject();
}

void KvAnimateClose::Startup() {
    if (isKill) {
        const bool alsoQuit = isQuit;
        KillEnd();
        if (alsoQuit) QuitEnd();
    } else if (isQuit) {
        QuitEnd();
    }
    // The exit trigger may have moved the animator on, so go back to the beginning of the state
    // recorded in Awake.
    if (anim && defaultSateName != 0) anim->Play(defaultSateName, 0, 0);
    isQuit = isKill = false;
    KvObject::Startup();
}

void KvAnimateDespawn::Awake() {
    if (!anim) anim.Reset(GetComponent<engine::Animator>());
}

void KvAnimateDespawn::Quit() {
    if (!anim) {
        QuitEnd();
        return;
    }
    anim->SetTrigger(KvAnimateClose::ExitTriggerHash());
    OnActionEnd.OnAction(this, &KvAnimateDespawn::QuitEnd);
}

void KvAnimateDespawn::QuitEnd() {
    OnActionEnd.OffAction(this, &KvAnimateDespawn::QuitEnd);
    pool::SpawnPool* p = pool::PoolManager::Pools().Find(poolName);
    // An object that the pool does not count as spawned, or whose pool is missing, quits the
    // ordinary way.
    if (p && p->IsSpawned(gameObject()))
        p->Despawn(gameObject());
    else
        KvObject::Quit();
}

void KvSimpleAnimateDespawn::OnEnable() {
    if (destroyTime == 0) {
        isQuit = true;  // never closes by itself
        return;
    }
    isQuit = false;
    endTime = Now() + destroyTime;
}

void KvSimpleAnimateDespawn::Update() {
    if (!isQuit && Now() > endTime) {
        // Set before Quit, so that later frames do not call it again while the object is still
        // closing.
        isQuit = true;
        Quit();
    }
}

void KvSimpleObject::Startup() {
    gameObject()->SetActive(true);
    if (auto* a = GetComponent<engine::Animation>()) a->Play();
}

void KvSimpleObject::Quit() { gameObject()->SetActive(false); }
