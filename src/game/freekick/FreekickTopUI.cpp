/*
 * Writes a fixed player name and redraws the score on each GameData score event while the
 * component is enabled.
 */
#include "game/freekick/FreekickTopUI.h"

#include "game/core/NumberFormat.h"
#include "game/match/GameData.h"

void FreekickTopUI::OnEnable() {
    if (auto* name = playerNameText.Get()) name->SetText("Player");
    GameData::OnScoreChange.OnAction(this, &FreekickTopUI::UpdateScore);
    // Draws the score already reached, without waiting for the next change.
    UpdateScore(GameData::CurrentScore());
}

void FreekickTopUI::OnDisable() {
    GameData::OnScoreChange.OffAction(this, &FreekickTopUI::UpdateScore);
}

void FreekickTopUI::UpdateScore(int score) {
    if (auto* text = scoreText.Get()) text->SetText(kv::Format("{0:n0}", score));
}
