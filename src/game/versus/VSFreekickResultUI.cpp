/*
 * Shows the free kick result from the local player's view. GameData keeps scores by kicking order,
 * so MyScore and TheirScore translate them before anything is compared or drawn.
 */
#include "game/versus/VSFreekickResultUI.h"

#include "game/match/GameData.h"
#include "game/versus/VersusResultDraw.h"

namespace {

bool LocalWon() {
    return VSFreekickResultUI::TheirScore() < VSFreekickResultUI::MyScore();
}

}  // namespace

// Order 1 means the opponent kicked first: with 3 goals first and 4 second, the local player has 4
// and wins. Equal scores count as a loss.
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
    versus::DrawResult(*this, mine, theirs, theirs < mine);
}

engine::Vec3 VSFreekickResultUI::RewardTarget() const {
    return versus::RewardTargetOf(*this, LocalWon());
}

void VSFreekickResultUI::AnimReward() {
    versus::FlyRewardCoins(rewardNumText.Get(), RewardTarget());
}
