#pragma once
// The score bar of a versus free kick: both players' names, flags and goals, and one mark per kick
// of the current block of ten. Column 0 is whoever kicks first. Kicks alternate between the two,
// so marks 0, 2, 4 ... are the first kicker's and 1, 3, 5 ... the second's.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class VSFreekickTopUI : public engine::Component {
  public:
    std::vector<engine::Handle<engine::ui::Text>> playerName;         // 2
    std::vector<engine::Handle<engine::ui::Text>> playerScore;        // 2
    std::vector<engine::Handle<engine::ui::Image>> playerIcon;        // 2
    std::vector<engine::Handle<engine::ui::Image>> flagImage;         // 2
    std::vector<engine::Handle<engine::ui::Image>> playerScoreBoard;  // one mark per kick of a block
    engine::Color noCount{0.5f, 0.5f, 0.5f, 1};                       // a kick not taken yet
    engine::Color goalIn{0.2f, 0.8f, 0.3f, 1};
    engine::Color noGoal{0.85f, 0.2f, 0.2f, 1};

    void OnEnable() override;
    void OnDisable() override;

    // Names, pictures and flags by kick order, then the scores.
    void Refresh();
    // Goals of both kickers and the marks of the current block (GameData's kick lists).
    void ScoreData();
    // Every mark back to "not taken", for the sudden-death kicks after the first block.
    void ResetBoard();

    // The first kick the marks show for `shootCount` kicks taken: blocks of ten, and a finished block
    // stays on the board until the next kick starts a new one.
    static int BlockBase(int shootCount);
};
