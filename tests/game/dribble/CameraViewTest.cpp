// The course's view of the main camera: planes slid along with a camera that only moves must be the
// camera's own planes to the bit, and a turn, a lens change or another camera must be noticed.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "game/dribble/DribbleCameraView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;

bool SameBits(const engine::FrustumPlanes& a, const engine::FrustumPlanes& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i].normal, &b[i].normal, sizeof a[i].normal) != 0 ||
            std::memcmp(&a[i].distance, &b[i].distance, sizeof a[i].distance) != 0)
            return false;
    return true;
}

class SlidingPlanesTest : public testsupport::EngineTest {};

TEST_F(SlidingPlanesTest, SlidPlanesAreTheCamerasOwnAndChangesAreNoticed) {
    engine->SetScreenSize(720, 1280);
    // A follow rig as the course has it: the camera tilted down on a turned anchor that moves.
    auto* rig = engine::GameObject::Create("rig");
    auto* anchor = engine::GameObject::Create("anchor");
    anchor->transform()->SetParent(rig->transform(), false);
    anchor->transform()->SetLocalEulerAngles({0, 7, 0});
    auto* camObj = engine::GameObject::Create("cam");
    camObj->transform()->SetParent(anchor->transform(), false);
    camObj->transform()->SetLocalPosition({0, 3.1f, -2.7f});
    camObj->transform()->SetLocalEulerAngles({31, 0, 0});
    engine::Camera* cam = camObj->AddComponent<engine::Camera>();
    cam->fieldOfView = 47;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 120;

    DribbleCameraView::SlidingPlanes planes;
    bool kept = true;
    EXPECT_TRUE(SameBits(planes.Of(*cam, kept), cam->CalculateFrustumPlanes()));
    EXPECT_FALSE(kept);

    std::mt19937 rng(5);
    std::uniform_real_distribution<float> step(-0.03f, 0.06f);
    int slid = 0;
    for (int frame = 0; frame < 400; ++frame) {
        rig->transform()->SetPosition(rig->transform()->Position() + Vec3(step(rng) / 3, 0, step(rng) * 10));
        bool expectKept = true;
        if (frame % 97 == 50) {
            anchor->transform()->Rotate({0, 0.5f, 0});  // a parent turns
            expectKept = false;
        } else if (frame % 89 == 30) {
            cam->fieldOfView += 1;  // the lens changes
            expectKept = false;
        } else if (frame == 333) {
            engine->SetScreenSize(1280, 720);  // so does the aspect
            expectKept = false;
        }
        const engine::FrustumPlanes& got = planes.Of(*cam, kept);
        ASSERT_TRUE(SameBits(got, cam->CalculateFrustumPlanes())) << "frame " << frame;
        EXPECT_EQ(kept, expectKept) << "frame " << frame;
        slid += kept;
    }
    EXPECT_GT(slid, 380);

    // Another camera, and an orthographic one, are worked out in full.
    auto* otherObj = engine::GameObject::Create("other");
    engine::Camera* other = otherObj->AddComponent<engine::Camera>();
    EXPECT_TRUE(SameBits(planes.Of(*other, kept), other->CalculateFrustumPlanes()));
    EXPECT_FALSE(kept);
    other->orthographic = true;
    for (int frame = 0; frame < 3; ++frame) {
        otherObj->transform()->SetPosition({0, 0, static_cast<float>(frame)});
        EXPECT_TRUE(SameBits(planes.Of(*other, kept), other->CalculateFrustumPlanes()));
        EXPECT_FALSE(kept);
    }
}

}  // namespace
