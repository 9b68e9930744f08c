/*
 * Fills the result screen of a single free-kick game, with the best and total points from the
 * profile and the current score and goal count from GameData. A successful reward video asks the
 * game control by name to double the score, then redraws the points.
 */
#include "game/freekick/SingleFreekickResultUI.h"

#include "game/catalog/KvConst.h"
#include "game/core/NumberFormat.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "game/persistence/StartFlag.h"
#include "game/services/ADSController.h"
#include "game/ui/ToasterMessage.h"
#include "platform/l10n/Localization.h"

std::string SingleFreekickResultUI::PointsText(long long points) {
    return kv::Format("{0:n0}<color=yellow><size=36>pts</size></color>", points);
}

void SingleFreekickResultUI::OnEnable() {
    // Until the start flag is set the screen touches neither its objects nor its texts.
    if (!StartFlag::isStart()) return;
    if (auto* tab = globalRankTab.Get()) tab->SetActive(false);
    if (auto* btn = rewardsAdsBtn.Get()) btn->SetActive(false);
    UpdateUI();
    UpdateCoinNum();
}

void SingleFreekickResultUI::UpdateUI() {
    // These zeros are what the screen shows when there is no profile or it has no free-kick
    // record.
    long long best = 0, total = 0;
    if (UserData* profile = DataClass::Profile(); profile && profile->freekickRecord) {
        best = profile->freekickRecord->bestSingleScore;
        total = profile->freekickRecord->totalSingleScore;
    }
    if (auto* t = bestScoreText.Get()) t->SetText(PointsText(best));
    if (auto* t = resultScoreText.Get()) t->SetText(PointsText(GameData::CurrentScore()));
    if (auto* t = totalScoreText.Get()) t->SetText(PointsText(total));
}

void SingleFreekickResultUI::UpdateCoinNum() {
    if (auto* t = coinNumText.Get())
        t->SetText(kv::Format("+{0}", static_cast<int>(GameData::goalCount) * KvConst::coinPerGoal));
}

void SingleFreekickResultUI::ButtonAct_RewardAds() {
    // The callback may come after the screen is gone; the handle then gives null, where a captured
    // this would dangle.
    engine::Handle<SingleFreekickResultUI> self(this);
    ADSController::ShowVideo([self](bool ok) {
        if (SingleFreekickResultUI* screen = self.Get()) screen->Action_RewardsAds(ok);
    });
}

void SingleFreekickResultUI::Action_RewardsAds(bool isSuccess) {
    if (!isSuccess) return;
    if (auto* btn = rewardsAdsBtn.Get()) btn->SetActive(false);
    bridge::CallTargetMethod(bridge::kSubGameControlType, "GameFreekickResultDoubleScore");
    // Has to follow the call above, because the texts are copies and do not change with the score.
    UpdateUI();
    if (auto* toaster = ToasterMessage::Instance())
        toaster->SetSimpleMessage(kv::Format("{0} x 2", l10n::Get("score")));
}
