/*
 * Checks how a trail lays points behind a moving object and lets them expire. The helper moves the
 * object and then runs one frame of 0.3 s, so the age of a point is the number of frames since it
 * was laid times 0.3. With the fixture's lifetime of 1 s, a point survives three further frames
 * (0.9 s) and is gone on the fourth (1.2 s).
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/TrailRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TrailTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("ball");
        trail = go->AddComponent<TrailRenderer>();
        trail->time = 1;
    }
    // One frame of 0.3 s with the object at x.
    void At(float x) {
        go->transform()->SetPosition({x, 0, 0});
        Frames(1, 0.3f);
    }
    GameObject* go = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsAreLaidAsTheObjectMovesAndExpireAfterTheirTime) {
    for (int i = 0; i < 4; ++i) At(static_cast<float>(i));  // laid at 0.3, 0.6, 0.9, 1.2 s
    ASSERT_EQ(trail->PositionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vec3(0, 0, 0)) << "oldest first";
    EXPECT_EQ(trail->GetPosition(3), Vec3(3, 0, 0));

    // Resting: nothing new is laid and the old points fade one by one.
    const int expected[] = {3, 2, 1, 0, 0};
    for (int left : expected) {
        At(3);
        EXPECT_EQ(trail->PositionCount(), left);
    }
    At(5);
    ASSERT_EQ(trail->PositionCount(), 1) << "moving again starts a new trail";
    EXPECT_EQ(trail->GetPosition(0), Vec3(5, 0, 0));
}

TEST_F(TrailTest, SmallMovesAreSkippedUntilTheyAddUp) {
    trail->time = 10;
    trail->minVertexDistance = 0.5f;
    // Distance is measured from the last point laid, not from the last frame: 0.6 is laid as it is
    // 0.6 from 0, 0.8 is skipped, and 1.2 is again 0.6 further on.
    const float xs[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.2f};
    for (float x : xs) At(x);
    ASSERT_EQ(trail->PositionCount(), 3);
    EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 0.6f);
    EXPECT_FLOAT_EQ(trail->GetPosition(2).x, 1.2f);
}

TEST_F(TrailTest, ClearAndZeroTimeLeaveNoStreakFromTheOldPlace) {
    At(0);
    At(1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    At(10);
    ASSERT_EQ(trail->PositionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vec3(10, 0, 0));

    // A reused trail is switched off for a frame by setting its time to 0.
    trail->time = 0;
    At(20);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->time = 1;
    At(21);
    ASSERT_EQ(trail->PositionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vec3(21, 0, 0));

    trail->emitting = false;
    At(30);
    // The point at 21 is only 0.3 s old and stays; switching off emission just stops new ones.
    EXPECT_EQ(trail->PositionCount(), 1);
}

TEST_F(TrailTest, WidthBoundsAndAutodestruct) {
    trail->startWidth = 1;
    trail->endWidth = 0;
    EXPECT_FLOAT_EQ(trail->WidthAt(0.25f), 0.75f);
    At(0);
    At(4);
    // The box reaches past the points by 0.5, half of the start width.
    EXPECT_EQ(trail->WorldBounds().Min(), Vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(trail->WorldBounds().Max(), Vec3(4.5f, 0.5f, 0.5f));

    trail->autodestruct = true;
    Handle<GameObject> h(go);
    // The handle is tested before each step because At uses the raw object pointer, which dangles
    // once the object is destroyed.
    for (int i = 0; i < 6 && h; ++i) At(4);
    EXPECT_FALSE(h) << "destroyed once the trail has faded";
}

}  // namespace
