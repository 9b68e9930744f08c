/*
 * Closes parentObj on a press, at once or through a routine that resumes at the end of the frame.
 * Both paths meet in Close, which destroys or hides the target, through the provider when one
 * exists.
 */
#include "game/ui/KvButtonToClose.h"

#include "game/core/GameObjectProvider.h"
#include "platform/engine/Engine.h"

void KvButtonToClose::ButtonAct() {
    if (!gameObject()->ActiveInHierarchy() || ignoreWaitEndOfFrame)
        Close();
    else
        StartRoutine(CloseAtEndOfFrame());
}

engine::Routine KvButtonToClose::CloseAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Close();
}

void KvButtonToClose::Close() {
    // Read after any wait, so a target that is null by then ends the close quietly.
    engine::GameObject* target = parentObj.Get();
    if (!target) return;
    const bool provider = GameObjectProvider::Instance() != nullptr;
    if (closeAndDestroy) {
        if (provider)
            GameObjectProvider::KillObject(target);
        else
            engine::Engine::Current().Destroy(target);
    } else if (provider) {
        GameObjectProvider::QuitObject(target);
    } else {
        target->SetActive(false);
    }
}
