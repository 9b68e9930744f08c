/*
 * Fills the score, combo and countdown texts from the match state in GameData. Score and combo
 * arrive through change events that OnEnable subscribes to and OnDisable drops, while Update polls
 * the clock, which is worked out afresh on each look. _subscribed gates both paths: while it is
 * false, nothing is polled and nothing is unsubscribed. Running out of time sets _isGameOver,
 * starts the blinking words and reports the end, and time added later undoes the first two.
 */
#include "game/freekick/SingleFreekickTopUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "game/catalog/KvConst.h"
#include "game/core/NumberFormat.h"
#include "game/core/TypeExtension.h"
#include "game/match/BridgeTargets.h"
#include "game/match/GameData.h"
#include "game/persistence/StartFlag.h"
#include "platform/engine/Time.h"
#include "platform/tween/EngineTweens.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kBlinkPause = 0.3f;

}  // namespace

void SingleFreekickTopUI::OnEnable() {
    // Returning here leaves _subscribed unset, so Update does no clock work and OnDisable has no
    // handlers to remove.
    if (!StartFlag::isStart()) return;
    if (auto* mark = missionMarkObj.Get())
        mark->SetActive(GameData::currentGameStyle == KvGameStyle::Mission);
    // The blink must end before the colour is set, since its tweens write the alpha of the same
    // text.
    StopBlink();
    if (auto* text = timeText.Get()) {
        text->color = engine::Color::White();
        text->SetText("");
    }
    _isGameOver = false;
    GameData::OnScoreChange.OnAction(this, &SingleFreekickTopUI::UpdateScore);
    GameData::OnCurrentComboChange.OnAction(this, &SingleFreekickTopUI::UpdateCombo);
    _subscribed = true;
    // Draws the current values at once instead of waiting for the next change event.
    UpdateScore(GameData::CurrentScore());
    UpdateCombo(GameData::CurrentCombo());
}

void SingleFreekickTopUI::OnDisable() {
    StopBlink();
    if (!_subscribed) return;
    GameData::OnScoreChange.OffAction(this, &SingleFreekickTopUI::UpdateScore);
    GameData::OnCurrentComboChange.OffAction(this, &SingleFreekickTopUI::UpdateCombo);
    _subscribed = false;
}

void SingleFreekickTopUI::Update() {
    if (!_subscribed) return;
    const float now = engine::Time::GameTime();
    if (now - _lastUpdateTime <= _updateInterval) return;
    _lastUpdateTime = now;
    UpdateClock(now);
}

void SingleFreekickTopUI::UpdateScore(int score) {
    engine::ui::Text* text = scoreText.Get();
    if (!text) return;
    // In Mission style without a mission state the plain score is shown, as there is no goal to
    // read.
    if (GameData::currentGameStyle == KvGameStyle::Mission && GameData::currentMissionState)
        text->SetText(kv::Format("{0:n0}<size=46><color=grey>/{1:n0}</color></size>", score,
                                 GameData::currentMissionState->goal));
    else
        text->SetText(kv::Format("{0:n0}", score));
}

void SingleFreekickTopUI::UpdateCombo(int combo) {
    engine::GameObject* anchor = comboAnchor.Get();
    if (combo < 2) {
        if (anchor) anchor->SetActive(false);
        return;
    }
    if (anchor) anchor->SetActive(true);
    const std::string line = kv::Format("<size=26>combo </size> {0}", combo);
    for (const auto& t : comboText)
        if (auto* text = t.Get()) text->SetText(line);
}

std::string SingleFreekickTopUI::TimeText(float secondsLeft) {
    // Redrawn every frame: the clock's usual range is written directly, digit for digit what
    // ToDotString(secondsLeft, 2, 32) writes; anything else goes through it.
    const double v = secondsLeft;
    // The negated test also catches NaN, for which both comparisons are false, and sends it the
    // general way with negatives and values from a million up.
    if (!(v >= 0 && v < 1e6)) {
        const std::string digits = TypeExtension::ToDotString(secondsLeft, 2, 32);
        return secondsLeft < 10.f ? "  " + digits : digits;
    }
    const double whole = std::trunc(v);
    // Cuts instead of rounding: 9.876 gives floor(87.6) = 87, so the clock reads 9.87.
    auto fraction = static_cast<int64_t>(std::floor(std::fabs(v - whole) * 100.0));
    if (fraction >= 100) fraction = 99;
    // Put together by hand: a formatted print per frame cost more than the rest of the bar.
    char buf[48];
    char* p = buf;
    if (secondsLeft < 10.f) {
        *p++ = ' ';
        *p++ = ' ';
    }
    // whole is below 1e6 here, so the text takes at most 6 + 10 + 2 + 7 = 25 of the 48 bytes, and
    // the two spaces only join a single digit.
    p = std::to_chars(p, buf + sizeof buf, static_cast<long long>(whole)).ptr;
    static constexpr std::string_view kOpen = "<size=32>.", kClose = "</size>";
    p = std::copy(kOpen.begin(), kOpen.end(), p);
    *p++ = static_cast<char>('0' + fraction / 10);
    *p++ = static_cast<char>('0' + fraction % 10);
    p = std::copy(kClose.begin(), kClose.end(), p);
    return std::string(buf, p);
}

void SingleFreekickTopUI::UpdateClock(float now) {
    engine::ui::Text* text = timeText.Get();
    if (GameData::gameStartTime == 0) {
        if (text) text->SetText("READY");
        SetClockBox(kWordBox);
        return;
    }
    // Limit plus bonus minus elapsed time: a limit of 60, a bonus of 5 and 62 s since the start
    // leave 3 s. A raised bonusTime therefore counts from the next look on.
    const float left = KvConst::freekickSingleTime + GameData::bonusTime - (now - GameData::gameStartTime);
    if (left > 0 && !_isGameOver) {
        SetClockBox(kDigitBox);
        if (text) text->SetText(TimeText(left));
    } else if (left <= 0 && !_isGameOver) {
        SetClockBox(kWordBox);
        // Once this is set, later looks with no time left match none of the branches, so
        // FreekickTimeOver goes out once per expiry.
        _isGameOver = true;
        if (text) {
            text->SetText("Game Over");
            engine::ui::Text* blinking = text;
            auto fade = [blinking](float to) {
                return tween::Tweens().To([blinking] { return blinking->color.a; },
                                          [blinking](float a) { blinking->color.a = a; }, to, kFadeTime);
            };
            _seq = tween::Tweens().CreateSequence();
            // One round fades out, fades in and rests, 0.2 + 0.2 + 0.3 = 0.7 s; -1 repeats it
            // without end, until StopBlink kills it.
            _seq.Append(fade(0.f))
                .Append(fade(1.f))
                .AppendInterval(kBlinkPause)
                .SetLoops(-1)
                .SetTarget(gameObject());
        }
        bridge::CallTargetMethod(bridge::kSubGameControlType, "FreekickTimeOver");
    } else if (left > 0 && _isGameOver) {
        // Time was given back (a continue): clear the words now, show the digits next time.
        _isGameOver = false;
        // The blink can be stopped half faded, so the colour is put back to white after the kill.
        StopBlink();
        if (text) {
            text->color = engine::Color::White();
            text->SetText("");
        }
    }
}

void SingleFreekickTopUI::StopBlink() {
    _seq.Kill();
    _seq = {};
}

void SingleFreekickTopUI::SetClockBox(engine::Vec2 size) {
    // Asked every frame; the box changes twice a match, and laying the clock out again at the
    // size it already has moves nothing.
    if (engine::ui::Text* text = timeText.Get())
        if (engine::ui::RectTransform* rect = text->rectTransform(); rect && rect->SizeDelta() != size)
            rect->SetSizeDelta(size);
}
