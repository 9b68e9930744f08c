#pragma once
// Presses a button by itself when its time runs out (an offer that closes, a result screen that
// moves on), showing the seconds left and a draining gauge meanwhile.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class KvTimerClicker : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> timerText;
    float limitTime = 0;
    engine::Handle<engine::ui::Image> gaugeImage;
    engine::Handle<engine::ui::Button> activeButton;
    bool isRealTime = false;  // real seconds instead of the game clock
    float timer = 0;
    float startRealTime = 0;
    bool isStart = false;

    void ResetTimer();

    void OnEnable() override;
    void Update() override;
};
