/*
 * Prepares the match data first, so START finds the mode set.
 */
#include "game/match/SingleStartButton.h"

#include "game/match/GameControl.h"
#include "game/match/GameData.h"

void SingleStartButton::ButtonAct() {
    GameData::PrepareSingleStart(gameMode);
    GameControl::SendMainEvent("START");
}
