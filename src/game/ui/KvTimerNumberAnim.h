#pragma once
// A countdown or count-up text on the game clock (it stops with the game), with pause and an
// event when it reaches its final value.
#include <string>

#include "game/core/KvAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class KvTimerNumberAnim : public engine::Component {
  public:
    float startTime = 0;
    float finalTime = 0;  // counts down when below startTime
    float start = 0;      // game time the run began
    float pauseStart = 0;
    float stop = 0;  // game time the run stopped; 0 while not stopped
    float pauseDuration = 0;
    bool timerRun = false;
    bool pause = false;
    engine::Handle<engine::ui::Text> timeText;  // the text on this object when not set
    std::string formatString;                   // number format; empty means "0"
    bool floatToFloor = false;                  // whole numbers: up when counting down, down when counting up
    bool startWithEnable = false;
    KvAction<> onTimeEnd;

    void initTimer();
    void startTimer();
    void stopTimer();
    void pauseTimer();
    void resumeTimer();
    float getCurrentTime() const;
    void updateLable();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool CountsDown() const { return startTime > finalTime; }
    void Reset();
    void Draw(float value);
};
