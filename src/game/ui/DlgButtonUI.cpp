/*
 * Lets a pop-up accept one answer per enabling, passing it to the handler before the object is
 * quit or killed.
 */
#include "game/ui/DlgButtonUI.h"

#include "game/audio/KvUtilitySound.h"
#include "game/core/GameObjectProvider.h"

void DlgButtonUI::Awake() {
    if (!animateClose) animateClose.Reset(GetComponent<KvAnimateClose>());
}

void DlgButtonUI::OnEnable() {
    _answered = false;
}

void DlgButtonUI::ButtonActSelect(int selectOption) {
    if (_answered || (animateClose && (animateClose->isQuit || animateClose->isKill))) return;
    // Raised before the handler, so a nested call from it is ignored.
    _answered = true;
    KvUtility::soundPopAtOrigin(clickSound);
    if (selectAction) selectAction(selectOption);
    if (isOverlappdUI)
        GameObjectProvider::QuitObject(gameObject());
    else
        GameObjectProvider::KillObject(gameObject());
}
