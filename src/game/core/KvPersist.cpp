/*
 * Decides once, in Awake, whether the object is destroyed or kept across scene loads. Both destroy
 * branches return before DontDestroyOnLoad is reached.
 */
#include "game/core/KvPersist.h"

#include "platform/engine/Engine.h"

std::function<bool()> KvPersist::startFlagQuery;

void KvPersist::Awake() {
    auto& eng = engine::Engine::Current();
    // With no query installed, the application counts as started.
    const bool started = !startFlagQuery || startFlagQuery();
    if (!started && killInNotStartScene) {
        eng.Destroy(gameObject());
        return;
    }
    if (removeThisIfSameTagExist && eng.FindGameObjectsWithTag(Tag()).size() > 1) {
        eng.Destroy(gameObject());
        return;
    }
    eng.DontDestroyOnLoad(gameObject());
}
