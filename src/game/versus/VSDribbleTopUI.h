#pragma once
// The score bar of a versus dribble run: the local player (index 0) and the opponent (index 1) with
// their names, pictures, flags and rows passed. The two scores follow the match state's events, so
// the bar keeps up with the user's rows and the opponent's simulated ticks without polling.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class VSDribbleTopUI : public engine::Component {
  public:
    std::vector<engine::Handle<engine::ui::Text>> playerNameText;   // 2
    std::vector<engine::Handle<engine::ui::Text>> playerScoreText;  // 2
    std::vector<engine::Handle<engine::ui::Image>> playerIcon;      // 2
    std::vector<engine::Handle<engine::ui::Image>> flagImage;       // 2

    void OnEnable() override;
    void OnDisable() override;

    // Redraws everything; the match controller calls it when a run starts.
    void Refresh();
    void UpdateUI();
    // Listeners of the user's and the opponent's score.
    void ScoreChange(int score);
    void OtherScoreChange(int score);
};
