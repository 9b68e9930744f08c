/*
 * Derives the number from clock stamps instead of summing frame times: startTimer stamps start,
 * pauses add up in pauseDuration, and stopTimer or reaching finalTime stamps stop. Enabling clears
 * these and draws startTime; after that each running frame goes through updateLable, which also
 * detects the end. A run that reaches finalTime fires onTimeEnd, one ended by stopTimer does not.
 */
#include "game/ui/KvTimerNumberAnim.h"

#include <cmath>

#include "game/core/NumberFormat.h"
#include "platform/engine/Time.h"

namespace {

float Now() {
    return engine::Time::GameTime();
}

}  // namespace

void KvTimerNumberAnim::Awake() {
    if (!timeText) timeText = GetComponent<engine::ui::Text>();
}

void KvTimerNumberAnim::OnEnable() {
    initTimer();
    if (startWithEnable) startTimer();
}

void KvTimerNumberAnim::Update() {
    if (timerRun && !pause) updateLable();
}

void KvTimerNumberAnim::Reset() {
    timerRun = false;
    pause = false;
    stop = 0;
    pauseDuration = 0;
}

void KvTimerNumberAnim::initTimer() {
    Reset();
    updateLable();
}

void KvTimerNumberAnim::startTimer() {
    if (!timerRun) {
        // A run after a stop starts over rather than reading the old stop time.
        Reset();
        timerRun = true;
    }
    start = Now();
}

void KvTimerNumberAnim::stopTimer() {
    const float now = Now();
    stop = now;
    timerRun = false;
    // Closing an open pause here keeps the frozen value at what it was when the pause began.
    if (pause) {
        pauseDuration += now - pauseStart;
        pause = false;
    }
}

void KvTimerNumberAnim::pauseTimer() {
    if (pause) return;
    pause = true;
    pauseStart = Now();
    updateLable();
}

void KvTimerNumberAnim::resumeTimer() {
    if (!pause) return;
    pause = false;
    pauseDuration += Now() - pauseStart;
}

float KvTimerNumberAnim::getCurrentTime() const {
    if (!timerRun && stop == 0) return startTime;
    const float now = Now();
    // Counting down from 10 with start 100, now 107 and 2 s of finished pauses, elapsed is 5 and
    // the value 5.
    float elapsed = (stop != 0 ? stop : now) - start - pauseDuration;
    // A pause still open is not in pauseDuration yet; taking it off here holds the value still.
    if (pause && timerRun) elapsed -= now - pauseStart;
    return CountsDown() ? startTime - elapsed : startTime + elapsed;
}

void KvTimerNumberAnim::updateLable() {
    const float value = getCurrentTime();
    // Equal start and final values never count as reached, so such a timer counts up until
    // stopped.
    const bool reached = startTime != finalTime && (CountsDown() ? value <= finalTime : value >= finalTime);
    if (stop == 0 && timerRun && reached) {
        timerRun = false;
        // Stop where the final value was reached, not at this frame's overshoot.
        stop = Now() - std::fabs(value - finalTime);
        Draw(finalTime);
        // The run is closed and drawn before the event, so a listener can call startTimer again
        // from here.
        onTimeEnd.doAction();
        return;
    }
    Draw(value);
}

void KvTimerNumberAnim::Draw(float value) {
    if (floatToFloor) value = CountsDown() ? std::ceil(value) : std::floor(value);
    if (timeText) timeText->text = kv::FormatValue(value, formatString.empty() ? "0" : formatString);
}
