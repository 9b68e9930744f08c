/*
 * Turns elapsed time into frame steps: Update gathers it in a phase, moves the frame on by the
 * whole part and has Show put up the sprite.
 */
#include "game/freekick/WindSeqAnim.h"

#include <cmath>

#include "platform/engine/Time.h"

void WindSeqAnim::Awake() {
    if (!image) image.Reset(GetComponent<engine::ui::Image>());
}

void WindSeqAnim::OnEnable() {
    _phase = 0;
    _frame = 0;
    Show();
}

void WindSeqAnim::Update() {
    if (frames.empty() || frameSpeed <= 0) return;
    _phase += engine::Time::DeltaTime() * frameSpeed;
    const float whole = std::floor(_phase);
    if (whole < 1) return;
    // The fraction is kept for the next update: a phase of 2.3 moves two frames and leaves 0.3.
    _phase -= whole;
    _frame = static_cast<int>((static_cast<long long>(_frame) + static_cast<long long>(whole)) %
                              static_cast<long long>(frames.size()));
    Show();
}

void WindSeqAnim::Show() {
    if (frames.empty()) return;
    if (auto* img = image.Get()) img->SetSprite(frames[static_cast<size_t>(_frame)]);
}
