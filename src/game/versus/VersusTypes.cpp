#include "game/versus/VersusTypes.h"

#include "game/match/BridgeTargets.h"
#include "game/versus/FireBaseDBManager.h"
#include "game/versus/VSFreekickResultUI.h"
#include "game/versus/VSFreekickTopUI.h"
#include "platform/engine/TypeRegistry.h"

void RegisterVersusTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<FireBaseDBManager>("FireBaseDBManager")
        .Field("isDribblePlay", &FireBaseDBManager::isDribblePlay)
        .Field("isVSDribblePlay", &FireBaseDBManager::isVSDribblePlay)
        .Field("addTime", &FireBaseDBManager::addTime)
        .Field("nextTime", &FireBaseDBManager::nextTime)
        .Method("CreateVirtualCharecter", &FireBaseDBManager::CreateVirtualCharecter)
        .Method("ConnectOtherPlay", &FireBaseDBManager::ConnectOtherPlay)
        .Method("DeconnectOtherPlay", &FireBaseDBManager::DeconnectOtherPlay)
        .Method("ScoreChange", &FireBaseDBManager::ScoreChange)
        .Method("AutoCount", &FireBaseDBManager::AutoCount);
    bridge::RegisterSingleton("FireBaseDBManager", [] { return FireBaseDBManager::Instance(); });

    registry.Register<VSFreekickTopUI>("VSFreekickTopUI")
        .Field("playerName", &VSFreekickTopUI::playerName)
        .Field("playerScore", &VSFreekickTopUI::playerScore)
        .Field("playerIcon", &VSFreekickTopUI::playerIcon)
        .Field("flagImage", &VSFreekickTopUI::flagImage)
        .Field("playerScoreBoard", &VSFreekickTopUI::playerScoreBoard)
        .Field("noCount", &VSFreekickTopUI::noCount)
        .Field("goalIn", &VSFreekickTopUI::goalIn)
        .Field("noGoal", &VSFreekickTopUI::noGoal)
        .Method("Refresh", &VSFreekickTopUI::Refresh)
        .Method("ScoreData", &VSFreekickTopUI::ScoreData)
        .Method("ResetBoard", &VSFreekickTopUI::ResetBoard);

    registry.Register<VSFreekickResultUI>("VSFreekickResultUI")
        .Field("resultText", &VSFreekickResultUI::resultText)
        .Field("playerNameText", &VSFreekickResultUI::playerNameText)
        .Field("playerScoreText", &VSFreekickResultUI::playerScoreText)
        .Field("playerIcon", &VSFreekickResultUI::playerIcon)
        .Field("rewardNumText", &VSFreekickResultUI::rewardNumText)
        .Field("winMarkSelect", &VSFreekickResultUI::winMarkSelect)
        .Field("flagImage", &VSFreekickResultUI::flagImage)
        .Field("globalRankTab", &VSFreekickResultUI::globalRankTab)
        .Method("Refresh", &VSFreekickResultUI::Refresh)
        .Method("AnimReward", &VSFreekickResultUI::AnimReward)
        .Method("ButtonAct_LeaderboardVS", &VSFreekickResultUI::ButtonAct_LeaderboardVS);
}
