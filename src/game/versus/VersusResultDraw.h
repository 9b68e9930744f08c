#pragma once
// What the two versus result screens draw alike: both players' rows, who won, the coins a win pays
// and their flight to the winner. The screens differ only in where the scores come from.
#include <cstddef>
#include <string>

#include "game/catalog/LeagueStatic.h"
#include "game/core/NumberFormat.h"
#include "game/match/GameData.h"
#include "game/versus/VersusPictures.h"
#include "platform/engine/Math.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Text.h"

namespace versus {

// `Screen` has the result screens' widgets: resultText, playerNameText, playerScoreText,
// playerIcon, flagImage, winMarkSelect and rewardNumText (index 0 the local player).
template <class Screen>
void DrawResult(Screen& screen, int mine, int theirs, bool won) {
    SetText(At(screen.playerNameText, 0), kLocalPlayerName);
    SetText(At(screen.playerNameText, 1), OpponentName());
    SetText(At(screen.playerScoreText, 0), std::to_string(mine));
    SetText(At(screen.playerScoreText, 1), std::to_string(theirs));
    const std::string stock = StockProfileSprite();
    for (size_t i = 0; i < 2; ++i) SetSprite(At(screen.playerIcon, i), stock);
    SetSprite(At(screen.flagImage, 0), FlagSprite(LocalFlagCode()));
    SetSprite(At(screen.flagImage, 1), FlagSprite(OpponentFlagCode()));

    SetText(screen.resultText.Get(), won ? l10n::Get("youWin") : l10n::Get("youLose"));
    if (screen.winMarkSelect) screen.winMarkSelect->TabSelect(won ? 0 : 1);

    const LeagueStatic* league =
        LeagueStatic::GetLeagueStatic(GameData::currentGameMode, GameData::currentLeagueNum);
    SetText(screen.rewardNumText.Get(), kv::FormatValue(2 * (league ? league->gameFee : 0), "N0"));
}

// 0.5 units above the winner's name (the origin when the screen has no such name).
template <class Screen>
engine::Vec3 RewardTargetOf(const Screen& screen, bool won) {
    const engine::ui::Text* name = At(screen.playerNameText, won ? 0 : 1);
    if (!name) return engine::Vec3(0.f);
    return name->transform()->Position() + engine::Vec3(0, 0.5f, 0);
}

// The "coinFlyAnim" pop from the reward text to `target`; nothing without a prefab provider.
void FlyRewardCoins(const engine::ui::Text* rewardNumText, engine::Vec3 target);

}  // namespace versus
