#include "game/versus/VSFreekickTopUI.h"

#include <string>

#include "game/match/GameData.h"
#include "game/versus/VersusPictures.h"

void VSFreekickTopUI::OnEnable() {
    GameData::OnScoreDataChange.OnAction(this, &VSFreekickTopUI::ScoreData);
    Refresh();
}

void VSFreekickTopUI::OnDisable() {
    GameData::OnScoreDataChange.OffAction(this, &VSFreekickTopUI::ScoreData);
}

void VSFreekickTopUI::Refresh() {
    const bool opponentFirst = GameData::vsFreekickPlayOrder == 1;
    const size_t opponent = opponentFirst ? 0 : 1;
    const size_t local = opponentFirst ? 1 : 0;
    versus::SetText(versus::At(playerName, opponent), versus::OpponentName());
    versus::SetText(versus::At(playerName, local), versus::kLocalPlayerName);
    versus::SetSprite(versus::At(flagImage, opponent), versus::FlagSprite(versus::OpponentFlagCode()));
    versus::SetSprite(versus::At(flagImage, local), versus::FlagSprite(versus::LocalFlagCode()));
    const std::string stock = versus::StockProfileSprite();
    for (size_t i = 0; i < 2; ++i) versus::SetSprite(versus::At(playerIcon, i), stock);
    ScoreData();
}

int VSFreekickTopUI::BlockBase(int shootCount) {
    // Kick 10 (the 11th) opens the second block; after kick 19 the second block is still shown in
    // full, so its last kick gets its mark before the board moves on.
    return shootCount <= 10 ? 0 : ((shootCount - 1) / 10) * 10;
}

void VSFreekickTopUI::ScoreData() {
    versus::SetText(versus::At(playerScore, 0), std::to_string(GameData::GetFirstScore()));
    versus::SetText(versus::At(playerScore, 1), std::to_string(GameData::GetSecondScore()));
    const int n = GameData::shootCount;
    const int base = BlockBase(n);
    for (size_t i = 0; i < playerScoreBoard.size(); ++i) {
        engine::ui::Image* mark = playerScoreBoard[i].Get();
        if (!mark) continue;
        const int shot = base + static_cast<int>(i);
        if (shot >= n) {
            mark->color = noCount;
            continue;
        }
        const std::vector<bool>& kicks =
            shot % 2 == 0 ? GameData::firstPlayerScoreList : GameData::secondPlayerScoreList;
        const size_t entry = static_cast<size_t>(shot / 2);
        // A kick counted before its result was written has no entry yet: it shows as not taken.
        if (entry >= kicks.size())
            mark->color = noCount;
        else
            mark->color = kicks[entry] ? goalIn : noGoal;
    }
}

void VSFreekickTopUI::ResetBoard() {
    for (auto& mark : playerScoreBoard)
        if (mark) mark->color = noCount;
}
