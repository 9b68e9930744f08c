/*
 * Shows the points of recent kicks as a list of text lines that pop when written and scroll once
 * the list is full. scoreText and scoreTextTrans are parallel lists and are always reordered
 * together; _currentLine is the index to write next. Awake must run before a line is entered,
 * since it builds the second list.
 */
#include "game/freekick/FreekickScoreListUI.h"

#include <algorithm>

#include "game/core/NumberFormat.h"
#include "platform/tween/EngineTweens.h"

void FreekickScoreListUI::Awake() {
    if (!Instance()) _instance.Reset(this);
    scoreTextTrans.clear();
    // A missing line still gets an empty entry, so both lists keep the same indexes.
    for (const auto& line : scoreText) scoreTextTrans.emplace_back(line ? line->gameObject() : nullptr);
}

void FreekickScoreListUI::OnEnable() {
    ResetScoreList();
}

void FreekickScoreListUI::OnDestroy() {
    if (Instance() == this) _instance.Reset();
}

void FreekickScoreListUI::ResetScoreList() {
    _currentLine = 0;
    for (size_t i = 0; i < scoreText.size(); ++i) {
        engine::GameObject* obj = i < scoreTextTrans.size() ? scoreTextTrans[i].Get() : nullptr;
        if (obj) {
            // A scroll or pop still running would go on moving the line after the reset.
            tween::KillTweens(obj);
            obj->transform()->SetLocalPosition(LinePos(static_cast<int>(i)));
            obj->transform()->SetLocalScale(engine::Vec3(1.f));
        }
        if (engine::ui::Text* text = scoreText[i].Get()) text->SetText("");
    }
}

void FreekickScoreListUI::EnterScoreString(const std::string& msg) {
    const int count = static_cast<int>(std::min(scoreText.size(), scoreTextTrans.size()));
    if (count == 0) return;
    if (_currentLine >= count) {
        // The oldest line goes to the bottom and becomes the one written next.
        std::rotate(scoreText.begin(), scoreText.begin() + 1, scoreText.begin() + count);
        std::rotate(scoreTextTrans.begin(), scoreTextTrans.begin() + 1, scoreTextTrans.begin() + count);
        _currentLine = count - 1;
    }
    if (engine::ui::Text* text = scoreText[_currentLine].Get()) text->SetText(msg);

    // From the moment the last line is written, each entry scrolls the list. The previous scroll
    // left line i at the place of i - 1, which is its index after the rotation, so the snap to
    // LinePos(i) shows no jump once that scroll has finished. The top line leaves upwards while it
    // shrinks.
    if (_currentLine == count - 1) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* obj = scoreTextTrans[i].Get();
            if (!obj) continue;
            tween::KillTweens(obj);
            obj->transform()->SetLocalPosition(LinePos(i));
            obj->transform()->SetLocalScale(engine::Vec3(1.f));
            tween::LocalMove(obj, LinePos(i - 1), kScrollTime);
            if (i == 0) tween::Scale(obj, engine::Vec3(0.f), kShrinkTime);
        }
    }

    if (engine::GameObject* obj = scoreTextTrans[_currentLine].Get()) {
        auto seq = tween::Tweens().CreateSequence();
        // The new line grows to 1.2 in 0.05 seconds and settles back over 0.7.
        seq.Append(tween::Scale(obj, engine::Vec3(kPopScale), kPopUpTime).SetEase(tween::Ease::OutSine))
            .Append(tween::Scale(obj, engine::Vec3(1.f), kPopDownTime).SetEase(tween::Ease::InSine))
            .SetTarget(obj);
    }
    ++_currentLine;
}

std::string FreekickScoreListUI::ScoreLine(int score, int comboNum) {
    // Each combo step after the first adds a half, up to ten steps: combo 1 gives 1.0, 2 gives
    // 1.5, and 11 or more gives 6.0. The combo number in the text is not capped, so combo 15 reads
    // x6.0.
    const float m = 1.f + 0.5f * static_cast<float>(std::clamp(comboNum - 1, 0, 10));
    if (m > 1.f)
        return kv::Format("+{0}x{1:0.0}<color=yellow><size=18>(combo {2})</size></color>", score, m,
                          comboNum);
    return kv::Format("+{0}", score);
}

void FreekickScoreListUI::EnterScoreString(int score, int comboNum) {
    EnterScoreString(ScoreLine(score, comboNum));
}
