#pragma once
// The top bar of a single or mission dribble run: the stage (or "mission") title, the match score
// and the rows passed toward the shoot line. Reaching the shoot line sends the bar out of view.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Animator;
}

class DribbleTopUI : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> stageText;
    engine::Handle<engine::ui::Text> stagePhaseText;
    engine::Handle<engine::ui::Text> playerName;
    engine::Handle<engine::ui::Image> playerProfileImage;
    engine::Handle<engine::ui::Text> scoreText;
    engine::Handle<engine::ui::Text> stepText;
    engine::Handle<engine::ui::Image> stepGauge;  // filled 0 to 1 toward the shoot line

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Redraws the title and pops the bar in; the match controller calls it as each run starts.
    void Refresh();
    void ScoreChange(int score);
    void StepChange(int score);

    bool IsComplete() const { return _isComplete; }

  private:
    void DrawTitle();
    void PlayBar(const char* state);

    engine::Handle<engine::Animator> _animator;
    bool _isComplete = false;
    bool _subscribed = false;
};
