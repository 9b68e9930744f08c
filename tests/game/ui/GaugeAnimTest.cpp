/*
 * Checks that a gauge shows its first value at once and glides to later ones over the following
 * frames. One test reads the fill of an image, the other the scale of the object.
 */
#include <gtest/gtest.h>

#include "game/ui/KvGaugeLerpAnim.h"
#include "platform/ui/Image.h"
#include "support/EnableCounter.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

using testsupport::EnableCounter;

class GaugeAnimTest : public testsupport::EngineTest {};

TEST_F(GaugeAnimTest, FillJumpsToTheFirstValueThenGlidesAndSettles) {
    GameObject* go = GameObject::Create("exp");
    // Off while the parts are wired, so that enabling sees the image and the effect.
    go->SetActive(false);
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* gauge = go->AddComponent<KvGaugeLerpAnim>();
    GameObject* effect = GameObject::Create("glow");
    effect->SetActive(false);
    auto* replays = effect->AddComponent<EnableCounter>();
    gauge->effectObject = effect;
    go->SetActive(true);
    EXPECT_FALSE(effect->ActiveSelf());

    gauge->SetVal(0.2f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.2f);
    gauge->SetVal(0.8f);
    // Two values have been set by now, but the effect was switched on only once.
    EXPECT_EQ(replays->enables, 1);
    // SetVal leaves the fill alone here; only frames move it.
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.2f);

    float last = image->FillAmount();
    for (int i = 0; i < 20; ++i) {
        Frames(1, 0.1f);
        EXPECT_GT(image->FillAmount(), last);
        last = image->FillAmount();
    }
    EXPECT_LT(last, 0.8f);
    Frames(300, 0.1f);
    // An exact comparison: the glide must land on the target, not just come near it.
    EXPECT_EQ(image->FillAmount(), 0.8f);

    // Reopened, the next value shows at once again.
    go->SetActive(false);
    go->SetActive(true);
    gauge->SetVal(0.1f);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.1f);
}

TEST_F(GaugeAnimTest, ScaleGaugeGrowsOnlyTheChosenAxes) {
    GameObject* go = GameObject::Create("bar");
    go->SetActive(false);
    go->AddComponent<engine::ui::Image>();
    auto* gauge = go->AddComponent<KvGaugeLerpScaleAnim>();
    // With x off, only y follows the value: 0.5 gives a scale of (1, 0.5, 1).
    gauge->x = false;
    gauge->y = true;
    go->SetActive(true);

    gauge->SetVal(0.5f);
    EXPECT_EQ(go->transform()->LocalScale(), Vec3(1, 0.5f, 1));
    gauge->SetVal(1.f);
    Frames(5, 0.1f);
    const Vec3 mid = go->transform()->LocalScale();
    EXPECT_GT(mid.y, 0.5f);
    EXPECT_LT(mid.y, 1.f);
    EXPECT_EQ(mid.x, 1.f);
    Frames(300, 0.1f);
    EXPECT_EQ(gauge->FillAmount(), 1.f);
    EXPECT_EQ(go->transform()->LocalScale(), Vec3(1));
}

}  // namespace
