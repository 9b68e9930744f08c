/*
 * Draws the run's title, score and row progress from GameData. Enabling the bar subscribes it to
 * both score events and paints the current values; after that the events drive the redraws, and
 * Refresh restarts the title for a new run. The _isComplete flag lets the bar leave just once per
 * approach to the pass point.
 */
#include "game/dribble/DribbleTopUI.h"

#include "game/audio/KvUtilitySound.h"
#include "game/core/NumberFormat.h"
#include "game/match/GameData.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Animator.h"

void DribbleTopUI::Awake() {
    _animator.Reset(GetComponent<engine::Animator>());
}

void DribbleTopUI::OnEnable() {
    _isComplete = false;
    DrawTitle();
    GameData::OnScoreChange.OnAction(this, &DribbleTopUI::ScoreChange);
    GameData::OnStageScoreChange.OnAction(this, &DribbleTopUI::StepChange);
    _subscribed = true;
    // The events report changes, so the present values are painted by hand. StepChange runs after
    // the title's "pop", so a score already at the target still ends in "out".
    ScoreChange(GameData::CurrentScore());
    StepChange(GameData::CurrentStageScore());
}

void DribbleTopUI::OnDisable() {
    if (!_subscribed) return;
    GameData::OnScoreChange.OffAction(this, &DribbleTopUI::ScoreChange);
    GameData::OnStageScoreChange.OffAction(this, &DribbleTopUI::StepChange);
    _subscribed = false;
}

void DribbleTopUI::Refresh() {
    // A run that starts short of the shoot line (after a continue it starts one row short) must be
    // able to send the bar out again when it gets there.
    if (GameData::CurrentStageScore() < GameData::GetDribbleStagePassPoint(false)) _isComplete = false;
    DrawTitle();
}

void DribbleTopUI::DrawTitle() {
    if (GameData::currentGameStyle == KvGameStyle::Mission) {
        const std::string word = l10n::Get("mission");
        if (auto* t = stagePhaseText.Get()) t->SetText(word);
        if (auto* t = stageText.Get()) t->SetText(word);
    } else {
        const std::string word = l10n::Get("stage");
        // The stage number counts from 0, so stage 0 is shown as 1.
        const int n = GameData::CurrentStageNum() + 1;
        if (auto* t = stageText.Get()) t->SetText(kv::Format("<size=36>{0}</size> {1}", word, n));
        if (auto* t = stagePhaseText.Get()) t->SetText(kv::Format("{0} {1}", word, n));
    }
    PlayBar("pop");
}

void DribbleTopUI::ScoreChange(int score) {
    if (auto* t = scoreText.Get()) t->SetText(kv::FormatValue(score, "n0"));
}

void DribbleTopUI::StepChange(int score) {
    if (score == 0) _isComplete = false;
    const int target = GameData::GetDribbleStagePassPoint(false);
    if (auto* t = stepText.Get()) t->SetText(kv::Format("{0}\n{1}", score, target));
    // The cast avoids integer division: 3 of 12 rows fills 0.25, where integers would give 0. A
    // target of 0 shows a full gauge.
    if (auto* gauge = stepGauge.Get())
        gauge->SetFillAmount(target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 1.f);
    // The test is for equality: with a target of 12, the first 12 plays the exit and a repeated 12
    // does nothing.
    if (score == target && !_isComplete) {
        _isComplete = true;
        KvUtility::soundPopAtOrigin("cardOpen");
        PlayBar("out");
    }
}

void DribbleTopUI::PlayBar(const char* state) {
    if (engine::Animator* anim = _animator.Get()) anim->Play(state, 0, 0);
}
