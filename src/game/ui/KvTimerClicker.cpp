/*
 * Measures the time since the last enable, shows what is left of limitTime each frame and clicks
 * the button once when the limit has passed.
 */
#include "game/ui/KvTimerClicker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Time.h"

void KvTimerClicker::ResetTimer() {
    timer = 0;
    startRealTime = engine::Time::RealtimeSinceStartup();
    isStart = true;
}

void KvTimerClicker::OnEnable() {
    ResetTimer();
}

void KvTimerClicker::Update() {
    if (!isStart) return;
    timer =
        isRealTime ? engine::Time::RealtimeSinceStartup() - startRealTime : timer + engine::Time::DeltaTime();
    const float left = limitTime - timer;
    // Rounding up keeps 1 on screen while 0.2 s are left; an overshoot shows 0.
    if (timerText) timerText->text = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.f))));
    if (gaugeImage && limitTime > 0) gaugeImage->SetFillAmount(left / limitTime);
    if (timer > limitTime) {
        // Cleared before the click, so a handler that calls ResetTimer starts a new run that stays
        // started.
        isStart = false;
        if (activeButton) activeButton->Click();
    }
}
