#pragma once
// The top bar of a single or mission free kick: name, picture, score (against the mission's goal in
// Mission style), the combo and the clock that ends the match.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SingleFreekickTopUI : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> playerNameText;
    engine::Handle<engine::ui::Image> playerProfileImage;
    engine::Handle<engine::ui::Text> scoreText;
    engine::Handle<engine::GameObject> missionMarkObj;
    engine::Handle<engine::ui::Text> timeText;
    engine::Handle<engine::GameObject> comboAnchor;
    std::vector<engine::Handle<engine::ui::Text>> comboText;
    float _updateInterval = 0.01f;  // seconds between two looks at the clock

    // Text box of the clock: the wide one for the words, the narrow one for the digits.
    static constexpr engine::Vec2 kWordBox{122, 62};
    static constexpr engine::Vec2 kDigitBox{74, 62};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateScore(int score);
    void UpdateCombo(int combo);
    // One look at the clock at game time `now`.
    void UpdateClock(float now);
    bool IsGameOver() const { return _isGameOver; }

    // The clock's digits: two decimals in a smaller size, two spaces ahead under ten seconds.
    static std::string TimeText(float secondsLeft);

  private:
    void StopBlink();
    void SetClockBox(engine::Vec2 size);

    float _lastUpdateTime = 0;
    bool _isGameOver = false;
    bool _subscribed = false;
    tween::Sequence _seq;
};
