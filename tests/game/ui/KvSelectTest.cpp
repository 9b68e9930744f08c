/*
 * Exercises a selector that moves a target object to one of several pose objects, and a sibling
 * that turns its target to a pose's angles. The position tests build the selector on an inactive
 * holder, fill in its fields and then activate the holder, which is when the component starts up.
 * Each test calls Select with a number and an animated flag, runs frames where a glide is
 * involved, and reads the target's transform and active flag.
 */
#include <gtest/gtest.h>

#include "game/ui/KvSelect.h"
#include "game/ui/WidgetTypes.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class KvSelectTest : public testsupport::EngineTest {
  protected:
    // A cursor selecting among three slots 100 units apart, built inactive so the fields are set
    // before the component is created.
    KvSelectPosition* MakeCursor() {
        holder = GameObject::Create("select");
        holder->SetActive(false);
        auto* select = holder->AddComponent<KvSelectPosition>();
        cursor = GameObject::Create("cursor");
        cursor->transform()->SetParent(holder->transform(), false);
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = GameObject::Create("slot" + std::to_string(i));
            slot->transform()->SetParent(holder->transform(), false);
            slot->transform()->SetLocalPosition(Vec3(100.f * static_cast<float>(i), 50, 0));
            select->posSelect.emplace_back(slot);
        }
        select->target = cursor;
        select->animTime = 0.2f;
        select->easeType = tween::Ease::Linear;
        return select;
    }
    // Null until MakeCursor has run, so a test calls that before it touches the holder or the
    // cursor.
    GameObject* holder = nullptr;
    GameObject* cursor = nullptr;
};

TEST_F(KvSelectTest, HiddenTargetAppearsAtThePoseAtOnceAndAShownOneGlides) {
    auto* select = MakeCursor();
    holder->SetActive(true);
    // The test never sets selectLength; the component has taken it from the three posSelect
    // entries by the time the holder is active.
    EXPECT_EQ(select->selectLength, 3);
    cursor->SetActive(false);

    // The cursor is hidden here, so the animated flag has no effect: it stands at slot 2, x = 2 *
    // 100, before a single frame has run.
    select->Select(2, true);
    EXPECT_TRUE(cursor->ActiveSelf());
    EXPECT_EQ(cursor->transform()->LocalPosition(), Vec3(200, 50, 0));

    select->Select(0, true);
    // Five frames of 0.02 s are half of the 0.2 s animTime, so the linear glide from 200 to 0 is
    // near 100.
    Frames(5, 0.02f);
    EXPECT_NEAR(cursor->transform()->LocalPosition().x, 100.f, 1.f);
    // Jumping mid-glide stops the glide.
    select->Select(1, false);
    EXPECT_EQ(cursor->transform()->LocalPosition(), Vec3(100, 50, 0));
    // Another 0.2 s is a whole animTime, enough for a glide that was still running to carry the
    // cursor on to 0.
    Frames(10, 0.02f);
    EXPECT_EQ(cursor->transform()->LocalPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(select->currentSelect, 1);
}

TEST_F(KvSelectTest, NumbersOutsideThePosesHideTheTarget) {
    auto* select = MakeCursor();
    holder->SetActive(true);
    for (int num : {-1, 3}) {
        for (bool animated : {true, false}) {
            // Showing the target again each round means that the hidden state can only come from
            // the second Select. -1 and 3 are the nearest numbers on either side of the valid 0 to
            // 2.
            select->Select(1, false);
            ASSERT_TRUE(cursor->ActiveSelf());
            select->Select(num, animated);
            EXPECT_FALSE(cursor->ActiveSelf()) << num << " " << animated;
        }
    }
}

TEST_F(KvSelectTest, EnablingPlacesTheFirstPoseUnlessToldNotTo) {
    auto* select = MakeCursor();
    select->firstSelect = 2;
    holder->SetActive(true);
    // dontInit still has its default, so activation ignores firstSelect and the cursor stays where
    // it was created.
    EXPECT_EQ(cursor->transform()->LocalPosition(), Vec3(0));

    holder->SetActive(false);
    select->dontInit = false;
    holder->SetActive(true);
    EXPECT_EQ(select->currentSelect, 2);
    EXPECT_EQ(cursor->transform()->LocalPosition(), Vec3(200, 50, 0));
}

TEST_F(KvSelectTest, RotateTurnsToThePoseInWorldOrLocalAngles) {
    GameObject* dial = GameObject::Create("dial");
    // The dial's own 30 degrees make local and world angles differ: a local 90 on the needle reads
    // as 120 in the world.
    dial->transform()->SetEulerAngles(Vec3(0, 0, 30));
    auto* select = dial->AddComponent<KvSelectRotate>();
    GameObject* needle = GameObject::Create("needle");
    needle->transform()->SetParent(dial->transform(), false);
    GameObject* pose = GameObject::Create("pose");
    pose->transform()->SetEulerAngles(Vec3(0, 0, 90));
    select->target = needle;
    select->rotSelect = {pose};
    select->animTime = 0.1f;

    select->isLocal = false;
    select->Select(0, true);
    // 0.16 s outlasts the 0.1 s animTime, so the turn has settled.
    Frames(8, 0.02f);
    EXPECT_NEAR(needle->transform()->EulerAngles().z, 90.f, 0.01f);

    select->isLocal = true;
    select->Select(0, false);
    EXPECT_NEAR(needle->transform()->LocalEulerAngles().z, 90.f, 0.01f);
    EXPECT_NEAR(needle->transform()->EulerAngles().z, 120.f, 0.01f);

    // A number without a pose leaves the needle alone.
    select->Select(4, true);
    select->Select(-1, false);
    EXPECT_NEAR(needle->transform()->LocalEulerAngles().z, 90.f, 0.01f);
}

}  // namespace
