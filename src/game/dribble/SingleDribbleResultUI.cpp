/*
 * Fills the result texts from the saved dribble record and the current score whenever the screen
 * is enabled, and carries the offer of a rewarded video through to its end. The button asks for a
 * video, the callback hands over its outcome, and a success sends a request to double the score
 * and then reads the texts again. The screen keeps no copy of the figures, so a change to them
 * shows only after another UpdateUI.
 */
#include "game/dribble/SingleDribbleResultUI.h"

#include "game/catalog/KvConst.h"
#include "game/core/NumberFormat.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "game/persistence/StartFlag.h"
#include "game/services/ADSController.h"
#include "game/ui/ToasterMessage.h"
#include "platform/l10n/Localization.h"

std::string SingleDribbleResultUI::PointsText(long long points) {
    return kv::Format("{0:n0}<color=yellow><size=36>pts</size></color>", points);
}

void SingleDribbleResultUI::OnEnable() {
    // Before the start flag is set, enabling changes neither the texts nor the two objects hidden
    // below.
    if (!StartFlag::isStart()) return;
    if (auto* tab = globalRankTab.Get()) tab->SetActive(false);
    if (auto* btn = rewardsAdsBtn.Get()) btn->SetActive(false);
    UpdateUI();
    UpdateCoinNum();
}

void SingleDribbleResultUI::UpdateUI() {
    // Without a profile or a dribble record, both figures show as 0.
    long long best = 0, total = 0;
    if (UserData* profile = DataClass::Profile(); profile && profile->dribbleRecord) {
        best = profile->dribbleRecord->bestSingleScore;
        total = profile->dribbleRecord->totalSingleScore;
    }
    if (auto* t = bestScoreText.Get()) t->SetText(PointsText(best));
    if (auto* t = scoreText.Get()) t->SetText(PointsText(GameData::CurrentScore()));
    if (auto* t = totalScoreText.Get()) t->SetText(PointsText(total));
}

void SingleDribbleResultUI::UpdateCoinNum() {
    // Works from the current score, so a call after the score has doubled would show twice the
    // coins paid.
    if (auto* t = coinNumText.Get())
        t->SetText(kv::Format("+{0}", GameData::CurrentScore() * KvConst::coinPerPass));
}

void SingleDribbleResultUI::ButtonAct_RewardAds() {
    // The video may finish after this screen is gone, so the callback holds a handle and looks the
    // screen up again.
    engine::Handle<SingleDribbleResultUI> self(this);
    ADSController::ShowVideo([self](bool ok) {
        if (SingleDribbleResultUI* screen = self.Get()) screen->Action_RewardsAds(ok);
    });
}

void SingleDribbleResultUI::Action_RewardsAds(bool isSuccess) {
    if (!isSuccess) return;
    if (auto* btn = rewardsAdsBtn.Get()) btn->SetActive(false);
    // Has to come before UpdateUI, which reads the figures afresh.
    bridge::CallTargetMethod(bridge::kSubGameControlType, "GameDribbleResultDoubleScore");
    // The coins were paid when the match ended; only the score doubles.
    UpdateUI();
    if (auto* toaster = ToasterMessage::Instance())
        toaster->SetSimpleMessage(kv::Format("{0} x 2", l10n::Get("score")));
}
