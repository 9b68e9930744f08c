/*
 * Keeps the versus dribble bar in step with GameData by listening to both score events while
 * enabled. UpdateUI draws the names, pictures and flags, then reuses the two listeners for the
 * scores, so the first drawing and later changes share one path.
 */
#include "game/versus/VSDribbleTopUI.h"

#include <string>

#include "game/core/NumberFormat.h"
#include "game/match/GameData.h"
#include "game/versus/VersusPictures.h"

void VSDribbleTopUI::OnEnable() {
    GameData::OnScoreChange.OnAction(this, &VSDribbleTopUI::ScoreChange);
    GameData::OnOtherScoreChange.OnAction(this, &VSDribbleTopUI::OtherScoreChange);
    UpdateUI();
}

void VSDribbleTopUI::OnDisable() {
    // Must mirror the subscriptions in OnEnable, or a disabled bar would still be called on score
    // changes.
    GameData::OnScoreChange.OffAction(this, &VSDribbleTopUI::ScoreChange);
    GameData::OnOtherScoreChange.OffAction(this, &VSDribbleTopUI::OtherScoreChange);
}

void VSDribbleTopUI::Refresh() {
    UpdateUI();
}

void VSDribbleTopUI::UpdateUI() {
    versus::SetText(versus::At(playerNameText, 0), versus::kLocalPlayerName);
    versus::SetText(versus::At(playerNameText, 1), versus::OpponentName());
    const std::string stock = versus::StockProfileSprite();
    for (size_t i = 0; i < 2; ++i) versus::SetSprite(versus::At(playerIcon, i), stock);
    versus::SetSprite(versus::At(flagImage, 0), versus::FlagSprite(versus::LocalFlagCode()));
    versus::SetSprite(versus::At(flagImage, 1), versus::FlagSprite(versus::OpponentFlagCode()));
    // The events report changes only, so the current scores are pushed through by hand to fill the
    // bar at once.
    ScoreChange(GameData::CurrentScore());
    OtherScoreChange(GameData::CurrentOtherScore());
}

void VSDribbleTopUI::ScoreChange(int score) {
    versus::SetText(versus::At(playerScoreText, 0), kv::FormatValue(score, "n0"));
}

void VSDribbleTopUI::OtherScoreChange(int score) {
    versus::SetText(versus::At(playerScoreText, 1), kv::FormatValue(score, "n0"));
}
