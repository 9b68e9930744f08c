#pragma once
// The scrolling list of points per kick. Lines fill from the top; once every line is used, the
// oldest one is taken off the top, moved to the bottom and the others scroll one step up.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class FreekickScoreListUI : public engine::Component {
  public:
    static FreekickScoreListUI* Instance() { return _instance.Get(); }

    std::vector<engine::Handle<engine::ui::Text>> scoreText;         // authored lines, top first
    std::vector<engine::Handle<engine::GameObject>> scoreTextTrans;  // their objects, built at creation
    engine::Vec3 startScorePos{0.f};                                 // local position of the first line
    engine::Vec3 intervalScore{0.f};                                 // step from one line to the next

    static constexpr float kScrollTime = 1.f;
    static constexpr float kShrinkTime = 0.5f;
    static constexpr float kPopUpTime = 0.05f;
    static constexpr float kPopDownTime = 0.7f;
    static constexpr float kPopScale = 1.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ResetScoreList();
    void EnterScoreString(const std::string& msg);
    // A kick's points before the combo, with the multiplier the combo gives them.
    void EnterScoreString(int score, int comboNum);

    // The text of a kick's line.
    static std::string ScoreLine(int score, int comboNum);
    int CurrentLine() const { return _currentLine; }

  private:
    engine::Vec3 LinePos(int i) const { return startScorePos + static_cast<float>(i) * intervalScore; }

    int _currentLine = 0;
    static inline engine::Handle<FreekickScoreListUI> _instance;
};
