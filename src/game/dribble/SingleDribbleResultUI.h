#pragma once
// The result screen of a single dribble match: this match's score, the best and the total of the
// dribble record, the coins the rows earned, and the offer to double the score.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class SingleDribbleResultUI : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> totalScoreText;
    engine::Handle<engine::ui::Text> bestScoreText;
    engine::Handle<engine::ui::Text> scoreText;
    engine::Handle<engine::ui::Text> coinNumText;
    engine::Handle<engine::GameObject> globalRankTab;
    engine::Handle<engine::GameObject> rewardsAdsBtn;

    void OnEnable() override;

    void UpdateUI();
    void UpdateCoinNum();
    void ButtonAct_RewardAds();
    void Action_RewardsAds(bool isSuccess);
    // The platform's own leaderboard screens are opened from the menu, not from here.
    void ButtonAct_LeaderboardTotalScore() {}
    void ButtonAct_LeaderboardBestScore() {}

    static std::string PointsText(long long points);
};
