#pragma once
// The plain top bar of a free-kick match: the player's name and the score.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class FreekickTopUI : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> playerNameText;
    engine::Handle<engine::ui::Text> scoreText;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateScore(int score);
};
