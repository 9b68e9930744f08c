/*
 * Puts the versus match manager, the two score displays and the two result screens into the
 * engine's type registry, tying each listed field and method to a string name. One function does
 * it all in a single chain per type. The strings are the contract: code that goes through the
 * registry, as FlyRewardCoins does with FindMethod, matches on the text and not on the C++ member,
 * so a rename in a class leaves the string behind unless it is changed here too.
 */
#include "game/versus/VersusTypes.h"

#include "game/match/BridgeTargets.h"
#include "game/versus/FireBaseDBManager.h"
#include "game/versus/VSDribbleResultUI.h"
#include "game/versus/VSDribbleTopUI.h"
#include "game/versus/VSFreekickResultUI.h"
#include "game/versus/VSFreekickTopUI.h"
#include "platform/engine/TypeRegistry.h"

void RegisterVersusTypes() {
    // The flag lives as long as the program and is set before the first registration, so a nested
    // call also returns at once instead of registering the types again.
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::TypeRegistry::Instance();
    // Spellings such as "CreateVirtualCharecter" and "DeconnectOtherPlay" are lookup keys;
    // correcting one here alone would break every caller that uses the old text.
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
    // Passes a function instead of the instance, so the manager is looked up when that function is
    // called and not fixed to whatever exists at this point.
    bridge::RegisterSingleton("FireBaseDBManager", [] { return FireBaseDBManager::Instance(); });

    // Here the label fields are "playerName" and "playerScore", while the dribble counterpart
    // below uses "playerNameText" and "playerScoreText"; the keys of one cannot be reused for the
    // other.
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

    // DrawResult reads seven of these widgets by member name, from resultText to flagImage, so
    // both result screens must keep them under the same names.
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

    registry.Register<VSDribbleTopUI>("VSDribbleTopUI")
        .Field("playerNameText", &VSDribbleTopUI::playerNameText)
        .Field("playerScoreText", &VSDribbleTopUI::playerScoreText)
        .Field("playerIcon", &VSDribbleTopUI::playerIcon)
        .Field("flagImage", &VSDribbleTopUI::flagImage)
        .Method("Refresh", &VSDribbleTopUI::Refresh)
        .Method("UpdateUI", &VSDribbleTopUI::UpdateUI)
        .Method("ScoreChange", &VSDribbleTopUI::ScoreChange)
        .Method("OtherScoreChange", &VSDribbleTopUI::OtherScoreChange);

    registry.Register<VSDribbleResultUI>("VSDribbleResultUI")
        .Field("resultText", &VSDribbleResultUI::resultText)
        .Field("playerNameText", &VSDribbleResultUI::playerNameText)
        .Field("playerScoreText", &VSDribbleResultUI::playerScoreText)
        .Field("playerIcon", &VSDribbleResultUI::playerIcon)
        .Field("rewardNumText", &VSDribbleResultUI::rewardNumText)
        .Field("winMarkSelect", &VSDribbleResultUI::winMarkSelect)
        .Field("flagImage", &VSDribbleResultUI::flagImage)
        .Field("globalRankTab", &VSDribbleResultUI::globalRankTab)
        .Method("Refresh", &VSDribbleResultUI::Refresh)
        .Method("AnimReward", &VSDribbleResultUI::AnimReward)
        .Method("ButtonAct_LeaderboardVS", &VSDribbleResultUI::ButtonAct_LeaderboardVS);
}
