/*
 * Ties the exit flag and the game clock to the pause screen's enabled state, so OnEnable and
 * OnDisable must undo each other. The match screen's button leaves by sending an event.
 */
#include "game/match/PauseUI.h"

#include "game/match/GameControl.h"
#include "game/match/GameData.h"

namespace {

void SetExitFlag(bool open) {
    if (GameControl* control = GameControl::Instance()) control->exitMenuIsPop = open;
}

}  // namespace

void PauseUI::OnEnable() {
    SetExitFlag(true);
    GameControl::PauseGame();
}

void PauseUI::Update() {
    if (setExitFlagEveryUpdate) SetExitFlag(true);
}

void PauseUI::OnDisable() {
    SetExitFlag(false);
    GameControl::ResumeGame();
}

void PauseInGameUI::ButtonAct_BackToMain() {
    if (GameData::currentGameStyle == KvGameStyle::Mission) {
        // Set before the event, so whatever handles EXIT_FROM_MISSION already sees it.
        GameControl::_backFromMissionGame = true;
        GameControl::SendMainEvent("EXIT_FROM_MISSION");
    } else {
        GameControl::SendMainEvent("EXITGAME");
    }
}
