#include "game/versus/VSFreekickResultUI.h"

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

namespace {

bool LocalWon() {
    return VSFreekickResultUI::TheirScore() < VSFreekickResultUI::MyScore();
}

}  // namespace

int VSFreekickResultUI::MyScore() {
    return GameData::vsFreekickPlayOrder == 1 ? GameData::GetSecondScore() : GameData::GetFirstScore();
}

int VSFreekickResultUI::TheirScore() {
    return GameData::vsFreekickPlayOrder == 1 ? GameData::GetFirstScore() : GameData::GetSecondScore();
}

void VSFreekickResultUI::OnEnable() {
    if (globalRankTab) globalRankTab->SetActive(false);
    Refresh();
}

void VSFreekickResultUI::Refresh() {
    const int mine = MyScore();
    const int theirs = TheirScore();
    versus::SetText(versus::At(playerNameText, 0), versus::kLocalPlayerName);
    versus::SetText(versus::At(playerNameText, 1), versus::OpponentName());
    versus::SetText(versus::At(playerScoreText, 0), std::to_string(mine));
    versus::SetText(versus::At(playerScoreText, 1), std::to_string(theirs));
    const std::string stock = versus::StockProfileSprite();
    for (size_t i = 0; i < 2; ++i) versus::SetSprite(versus::At(playerIcon, i), stock);
    versus::SetSprite(versus::At(flagImage, 0), versus::FlagSprite(versus::LocalFlagCode()));
    versus::SetSprite(versus::At(flagImage, 1), versus::FlagSprite(versus::OpponentFlagCode()));

    const bool won = theirs < mine;
    versus::SetText(resultText.Get(), won ? l10n::Get("youWin") : l10n::Get("youLose"));
    if (winMarkSelect) winMarkSelect->TabSelect(won ? 0 : 1);

    const LeagueStatic* league =
        LeagueStatic::GetLeagueStatic(GameData::currentGameMode, GameData::currentLeagueNum);
    versus::SetText(rewardNumText.Get(), kv::FormatValue(2 * (league ? league->gameFee : 0), "N0"));
}

engine::Vec3 VSFreekickResultUI::RewardTarget() const {
    const engine::ui::Text* name = versus::At(playerNameText, LocalWon() ? 0 : 1);
    if (!name) return engine::Vec3(0.f);
    return name->transform()->Position() + engine::Vec3(0, 0.5f, 0);
}

void VSFreekickResultUI::AnimReward() {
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
