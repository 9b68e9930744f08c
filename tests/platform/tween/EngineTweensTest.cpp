/*
 * Runs tweens on game objects through whole engine frames and reads the results back from their
 * transforms. Tweens() gives the manager of the current engine, so the active counts checked here
 * belong to one engine at a time.
 */
#include <gtest/gtest.h>

#include "platform/tween/EngineTweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using EngineTweens = testsupport::EngineTest;

TEST_F(EngineTweens, MoveFollowsTheFrameAndStopsWithItsObject) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    tween::Move(a, {10, 0, 0}, 1.f).SetEase(tween::Ease::Linear);
    tween::Scale(b, {2, 2, 2}, 1.f).SetLoops(-1, tween::LoopType::Yoyo);
    // Half a second of a one second linear move, hence 5 of 10. The 40 frames further down carry
    // it past its end, so a count of 0 then covers both tweens.
    Frames(30, 1.f / 60);
    EXPECT_NEAR(a->transform()->Position().x, 5.f, 0.01f);
    engine->Destroy(b);
    Frames(40, 1.f / 60);
    EXPECT_NEAR(a->transform()->Position().x, 10.f, 1e-4f);
    EXPECT_EQ(tween::Tweens().ActiveCount(), 0) << "the endless tween of the destroyed object stopped";
}

TEST_F(EngineTweens, RealTimeTweensRunWhilePausedAndKillByObject) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    tween::LocalMove(a, {0, 1, 0}, 0.5f).SetIgnoreTimeScale(true);
    tween::Rotate(b, {0, 90, 0}, 0.5f);
    Time::SetTimeScale(0);
    Frames(40, 1.f / 60);
    EXPECT_NEAR(a->transform()->LocalPosition().y, 1.f, 1e-4f);
    EXPECT_NEAR(b->transform()->EulerAngles().y, 0.f, 1e-3f);
    // Still there to be killed, as no scaled time has passed for it. Had it survived, the frames
    // after the pause would turn b to 90 degrees.
    EXPECT_EQ(tween::KillTweens(b), 1);
    Time::SetTimeScale(1);
    Frames(40, 1.f / 60);
    EXPECT_NEAR(b->transform()->EulerAngles().y, 0.f, 1e-3f);
}

TEST(EngineTweensPerEngine, ANewEngineGetsAFreshManager) {
    Engine first;
    tween::Move(GameObject::Create("x"), {1, 0, 0}, 1.f);
    EXPECT_EQ(tween::Tweens().ActiveCount(), 1);
    {
        Engine second;
        EXPECT_EQ(tween::Tweens().ActiveCount(), 0);
    }
    // Leaving the block destroys the second engine, and the first is current again.
    EXPECT_EQ(tween::Tweens().ActiveCount(), 1) << "the first engine keeps its own";
    for (int i = 0; i < 5; ++i) first.Step(0.3f);
    EXPECT_EQ(tween::Tweens().ActiveCount(), 0);
}

}  // namespace
