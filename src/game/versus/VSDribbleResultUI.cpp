#include "game/versus/VSDribbleResultUI.h"

#include <optional>
#include <string>

#include "game/catalog/LeagueStatic.h"
#include "game/core/NumberFormat.h"
#include "game/core/PrefabProvider.h"
#include "game/match/GameData.h"
#include "game/versus/VersusPictures.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/l10n/Localization.h"

bool VSDribbleResultUI::LocalWon() {
    return GameData::CurrentOtherScore() < GameData::CurrentScore();
}

void VSDribbleResultUI::OnEnable() {
    if (globalRankTab) globalRankTab->SetActive(false);
    Refresh();
}

void VSDribbleResultUI::Refresh() {
    versus::SetText(versus::At(playerNameText, 0), versus::kLocalPlayerName);
    versus::SetText(versus::At(playerNameText, 1), versus::OpponentName());
    versus::SetText(versus::At(playerScoreText, 0), std::to_string(GameData::CurrentScore()));
    versus::SetText(versus::At(playerScoreText, 1), std::to_string(GameData::CurrentOtherScore()));
    const std::string stock = versus::StockProfileSprite();
    for (size_t i = 0; i < 2; ++i) versus::SetSprite(versus::At(playerIcon, i), stock);
    versus::SetSprite(versus::At(flagImage, 0), versus::FlagSprite(versus::LocalFlagCode()));
    versus::SetSprite(versus::At(flagImage, 1), versus::FlagSprite(versus::OpponentFlagCode()));

    const bool won = LocalWon();
    versus::SetText(resultText.Get(), won ? l10n::Get("youWin") : l10n::Get("youLose"));
    if (winMarkSelect) winMarkSelect->TabSelect(won ? 0 : 1);

    const LeagueStatic* league =
        LeagueStatic::GetLeagueStatic(GameData::currentGameMode, GameData::currentLeagueNum);
    versus::SetText(rewardNumText.Get(), kv::FormatValue(2 * (league ? league->gameFee : 0), "N0"));
}

engine::Vec3 VSDribbleResultUI::RewardTarget() const {
    const engine::ui::Text* name = versus::At(playerNameText, LocalWon() ? 0 : 1);
    if (!name) return engine::Vec3(0.f);
    return name->transform()->Position() + engine::Vec3(0, 0.5f, 0);
}

void VSDribbleResultUI::AnimReward() {
    PrefabProvider* prefabs = PrefabProvider::Instance();
    if (!prefabs) return;
    engine::GameObject* coins = prefabs->InstancePrefab("coinFlyAnim", std::nullopt, std::string("UIAnchor"));
    if (!coins) return;
    const engine::Vec3 source = rewardNumText ? rewardNumText->transform()->Position() : engine::Vec3(0.f);
    // The coin flight lives with the shop screens; it is reached by its method name so this screen
    // does not depend on them.
    const std::vector<engine::Value> args{engine::Value(source), engine::Value(RewardTarget())};
    for (const auto& component : coins->Components()) {
        const engine::MethodInfo* fly = engine::TypeRegistry::Instance().FindMethod(*component, "Initilaize");
        if (fly && fly->paramKinds.size() == 2) {
            fly->invoke(*component, args);
            return;
        }
    }
}
