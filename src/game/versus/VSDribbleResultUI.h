#pragma once
// The result screen of a versus dribble race: the rows both players passed, who won (a tie is a
// loss), and the coins a win pays. Index 0 is the local player, 1 the opponent.
#include <vector>

#include "game/ui/KvTab.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class VSDribbleResultUI : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> resultText;
    std::vector<engine::Handle<engine::ui::Text>> playerNameText;   // 2
    std::vector<engine::Handle<engine::ui::Text>> playerScoreText;  // 2
    std::vector<engine::Handle<engine::ui::Image>> playerIcon;      // 2
    engine::Handle<engine::ui::Text> rewardNumText;
    engine::Handle<KvTab> winMarkSelect;                       // tab 0 = win mark, 1 = lose mark
    std::vector<engine::Handle<engine::ui::Image>> flagImage;  // 2
    engine::Handle<engine::GameObject> globalRankTab;

    void OnEnable() override;
    void Refresh();
    // The coins fly from the reward to just above the winner's name.
    void AnimReward();
    // The leaderboard stays closed from here.
    void ButtonAct_LeaderboardVS() {}

    // The local player beat the opponent's score; a tie does not.
    static bool LocalWon();
    // The point the reward's coins fly to: 0.5 units above the winner's name.
    engine::Vec3 RewardTarget() const;
};
