/*
 * Draws the dribble result each time the screen is enabled, reading the scores afresh from
 * GameData; the drawing and the coin target both use LocalWon, so they agree on the winner.
 */
#include "game/versus/VSDribbleResultUI.h"

#include "game/match/GameData.h"
#include "game/versus/VersusResultDraw.h"

bool VSDribbleResultUI::LocalWon() {
    return GameData::CurrentOtherScore() < GameData::CurrentScore();
}

void VSDribbleResultUI::OnEnable() {
    if (globalRankTab) globalRankTab->SetActive(false);
    Refresh();
}

void VSDribbleResultUI::Refresh() {
    versus::DrawResult(*this, GameData::CurrentScore(), GameData::CurrentOtherScore(), LocalWon());
}

engine::Vec3 VSDribbleResultUI::RewardTarget() const {
    return versus::RewardTargetOf(*this, LocalWon());
}

void VSDribbleResultUI::AnimReward() {
    versus::FlyRewardCoins(rewardNumText.Get(), RewardTarget());
}
