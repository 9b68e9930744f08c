/*
 * Moves two kinds of gauge towards val a little each frame. One reads its present state back from
 * the image's fill; the other keeps it in currentVal and writes it out as scale. Once isStarted is
 * set, SetVal only stores the target and replays the effect, and Update does the motion.
 */
#include "game/ui/KvGaugeLerpAnim.h"

#include <algorithm>
#include <cmath>

#include "game/ui/ReplayEffect.h"
#include "platform/engine/Time.h"

namespace {

// One frame of the glide from `from` towards `to`.
float Glide(float from, float to, float speed) {
    // The proportional step alone would creep ever closer, so the last stretch is jumped.
    // Returning exactly `to` also lets the scale gauge's inequality test stop its updates.
    if (std::fabs(from - to) < kGaugeSnap) return to;
    // With a delta of 0.02 and speed 0.5, t is 0.01, so a gap of 1 shrinks to 0.99. The clamp
    // keeps a long frame from overshooting.
    const float t = std::clamp(engine::Time::SmoothDeltaTime() * speed, 0.f, 1.f);
    return from + (to - from) * t;
}

}  // namespace

void KvGaugeLerpAnim::SetVal(float v) {
    val = v;
    if (!isStarted) {
        isStarted = true;
        SetFillAmount(v);
    } else {
        ReplayEffect(effectObject);
    }
}

float KvGaugeLerpAnim::FillAmount() const {
    return gaugeImage ? gaugeImage->FillAmount() : 0.f;
}

void KvGaugeLerpAnim::SetFillAmount(float amount) {
    if (gaugeImage) gaugeImage->SetFillAmount(amount);
}

void KvGaugeLerpAnim::Awake() {
    if (!gaugeImage) gaugeImage = GetComponent<engine::ui::Image>();
}

void KvGaugeLerpAnim::OnEnable() {
    if (effectObject) effectObject->SetActive(false);
}

void KvGaugeLerpAnim::OnDisable() {
    // Makes the next SetVal show at once instead of gliding from an old fill.
    isStarted = false;
}

void KvGaugeLerpAnim::Update() {
    if (gaugeImage) SetFillAmount(Glide(FillAmount(), val, speed));
}

void KvGaugeLerpScaleAnim::SetVal(float v) {
    val = v;
    if (!isStarted) {
        isStarted = true;
        SetFillAmount(v);
    } else {
        ReplayEffect(effectObject);
    }
}

void KvGaugeLerpScaleAnim::SetFillAmount(float amount) {
    currentVal = amount;
    if (gaugeImage)
        gaugeImage->transform()->SetLocalScale(
            engine::Vec3(x ? amount : 1.f, y ? amount : 1.f, z ? amount : 1.f));
}

void KvGaugeLerpScaleAnim::Awake() {
    if (!gaugeImage) gaugeImage = GetComponent<engine::ui::Image>();
}

void KvGaugeLerpScaleAnim::OnEnable() {
    if (effectObject) effectObject->SetActive(false);
}

void KvGaugeLerpScaleAnim::OnDisable() {
    isStarted = false;
}

void KvGaugeLerpScaleAnim::Update() {
    if (currentVal != val) SetFillAmount(Glide(currentVal, val, speed));
}
