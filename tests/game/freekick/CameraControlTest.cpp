// The free-kick camera rig: trailing the flying ball, gliding on at the goal, the authored moves and
// the shake.
#include <gtest/gtest.h>

#include "KeeperFixture.h"
#include "game/freekick/CameraControl.h"
#include "game/freekick/KeeperTypes.h"
#include "game/match/BridgeTargets.h"
#include "platform/tween/EngineTweens.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The shake anchor is a child of the rig, so a shake is a local offset on top of wherever trailing
// has taken the rig. The rig starts 5 behind the ball and about 1.9 above it, which fixes the
// direction the trail keeps.
class CameraControlTest : public keepertest::KeeperTest {
  protected:
    void SetUp() override {
        KeeperTest::SetUp();
        // The expected values below are per step: a share of 0.04 is a rate of 2 per second times
        // this 0.02 s.
        engine::Time::SetFixedDeltaTime(0.02f);
        ball = GameObject::Create("ball");
        ball->transform()->SetPosition(Vec3(0, 0.11f, 30));
        GameData::ballObj.Reset(ball);
        rig = GameObject::Create("rig");
        rig->transform()->SetPosition(Vec3(0, 2, 25));
        shake = GameObject::Create("shake");
        shake->transform()->SetParent(rig->transform(), false);
        // A rest position other than zero lets the shake tests tell a return to rest from a return
        // to the parent's origin.
        shake->transform()->SetLocalPosition(Vec3(0, 0.5f, 0));
        anim = AddAnimator(rig, {"idle", "fix", "goal"});
        cam = rig->AddComponent<CameraControl>();
        cam->camShakeAnchor.Reset(shake);
        Frames(1, 0.02f);
    }
    // One fixed step with the ball at `p` (frames of exactly the fixed step run one step each).
    void Step(const Vec3& p) {
        ball->transform()->SetPosition(p);
        Frames(1, 0.02f);
    }
    GameObject* ball = nullptr;
    GameObject* rig = nullptr;
    GameObject* shake = nullptr;
    engine::Animator* anim = nullptr;
    CameraControl* cam = nullptr;
};

TEST_F(CameraControlTest, TrailingClosesTwoPercentPerSecondShareOfTheGapBehindTheBall) {
    cam->ActiveBallTrail();
    EXPECT_EQ(cam->_isTrailBall, TrailBallState::Trail);
    // Trailing stores the direction from ball to rig at the moment it is switched on, as a unit
    // vector: (0, 1.89, -5) becomes about (0, 0.354, -0.935).
    const Vec3 back = glm::normalize(Vec3(0, 2, 25) - Vec3(0, 0.11f, 30));
    EXPECT_NEAR(glm::distance(cam->_ballTrailVector, back), 0, 1e-6f);

    const Vec3 ballAt(1, 1, 35);
    const Vec3 from = rig->transform()->Position();
    Step(ballAt);
    // The rig aims for a point 2 from the ball along the stored direction, raised by 0.5. For the
    // ball at (1, 1, 35) that is about (1, 2.21, 33.13).
    const Vec3 goal = ballAt + back * 2.f + Vec3(0, 0.5f, 0);
    // One step closes 4 % of the gap, here about (0.04, 0.008, 0.325). The same displacement is
    // kept as the speed for a later glide, so that speed is measured per step, not per second.
    const Vec3 expected = from + (goal - from) * 0.04f;
    EXPECT_NEAR(glm::distance(rig->transform()->Position(), expected), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(cam->_intertiaSpeed, expected - from), 0, 1e-5f);
}

TEST_F(CameraControlTest, AWideBallKeepsTrailingUntilTheNextKickIsStaged) {
    cam->ActiveBallTrail();
    // The last position is x 17.9, z 48.81: far to the side but still short of 50, so trailing has
    // no reason to end by itself.
    for (int i = 0; i < 100; ++i) Step(Vec3(8 + 0.1f * i, 1, 30 + 0.19f * i));  // wide, never past z 50
    EXPECT_EQ(cam->_isTrailBall, TrailBallState::Trail);
    cam->DeactiveBallTrail();
    const Vec3 stopped = rig->transform()->Position();
    Step(Vec3(0, 0, 0));
    EXPECT_EQ(cam->_isTrailBall, TrailBallState::DontTrail);
    EXPECT_EQ(rig->transform()->Position(), stopped);
}

TEST_F(CameraControlTest, AtTheGoalTheCameraGlidesOnLosingATenthOfItsSpeedPerStep) {
    struct Case {
        Vec3 ball;
        bool glides;
    };
    // Only the ball's z decides: 49.9 keeps trailing and 50.01 glides, whether the ball is central
    // or 9 to the side. The last case must be a gliding one, because the checks after the loop
    // carry on from its state.
    const Case cases[] = {{{0, 1, 50.5f}, true}, {{-3, 1, 49}, false},  {{9, 1, 50.01f}, true},
                          {{3, 0, 51.5f}, true}, {{0, 1, 49.9f}, false}, {{1.5f, 1, 52}, true}};
    for (const Case& c : cases) {
        // Rig and ball go back before trailing is switched on again, so each case starts with the
        // same stored direction and the same gap.
        cam->DeactiveBallTrail();
        rig->transform()->SetPosition(Vec3(0, 2, 25));
        ball->transform()->SetPosition(Vec3(0, 0.11f, 30));
        cam->ActiveBallTrail();
        Step(c.ball);
        EXPECT_EQ(cam->_isTrailBall, c.glides ? TrailBallState::InertiaMove : TrailBallState::Trail)
            << c.ball.x << " " << c.ball.z;
    }

    // gliding: the last trail step's displacement carries on and shrinks by 10 % each step
    const Vec3 v0 = cam->_intertiaSpeed;
    // Guards the checks below, which a speed near zero would pass without any gliding. The last
    // case gives a speed of about 1 per step.
    ASSERT_GT(glm::length(v0), 0.01f);
    const Vec3 p0 = rig->transform()->Position();
    // The ball's position no longer matters. The rig first moves by the full speed and then the
    // speed shrinks, so two steps cover v0 + 0.9 * v0.
    Step(Vec3(0, 0, 60));
    EXPECT_NEAR(glm::distance(rig->transform()->Position(), p0 + v0), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(cam->_intertiaSpeed, v0 * 0.9f), 0, 1e-6f);
    Step(Vec3(0, 0, 60));
    EXPECT_NEAR(glm::distance(rig->transform()->Position(), p0 + v0 + v0 * 0.9f), 0, 1e-5f);
}

TEST_F(CameraControlTest, NoBallNoTrail) {
    cam->ActiveBallTrail();
    engine::Engine::Current().Destroy(ball);
    // The frame lets the removal take effect before the position is read, so the five frames after
    // it run without a ball.
    Frames(1, 0.02f);
    const Vec3 p = rig->transform()->Position();
    Frames(5, 0.02f);
    EXPECT_EQ(rig->transform()->Position(), p);
}

TEST_F(CameraControlTest, PlayAnimPlaysTheNamedMove) {
    cam->PlayAnim("fix");
    EXPECT_EQ(StateOf(anim), "fix");
    // An unknown name is ignored and the current move stays on.
    cam->PlayAnim("nothing-like-this");
    EXPECT_EQ(StateOf(anim), "fix");
}

TEST_F(CameraControlTest, AShakeMovesTheAnchorForASecondAndLeavesItAtRest) {
    const Vec3 rest = shake->transform()->LocalPosition();
    cam->ShakeCamera(1.0f);
    float furthest = 0;
    // These 40 frames cover 0.8 s, while the shake is still running, and the 15 after them bring
    // the total to 1.1 s, past its end.
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.02f);
        furthest = std::max(furthest, glm::distance(shake->transform()->LocalPosition(), rest));
    }
    EXPECT_GT(furthest, 0.2f);
    // The strength passed to ShakeCamera is the largest offset allowed from rest.
    EXPECT_LE(furthest, 1.0f + 1e-4f);
    Frames(15, 0.02f);
    EXPECT_NEAR(glm::distance(shake->transform()->LocalPosition(), rest), 0, 1e-6f);
}

TEST_F(CameraControlTest, ShakesCloseTogetherStillEndAtRest) {
    const Vec3 rest = shake->transform()->LocalPosition();
    cam->ShakeCamera(1.0f);
    Frames(7, 0.02f);
    // Makes sure the anchor is off its rest position when the second shake begins. Otherwise the
    // test could not show that the second shake does not take a displaced position as its rest.
    ASSERT_GT(glm::distance(shake->transform()->LocalPosition(), rest), 1e-3f);
    cam->ShakeCamera(0.2f);  // a ring hit right after a bonus
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1, 0.02f);
        furthest = std::max(furthest, glm::distance(shake->transform()->LocalPosition(), rest));
    }
    EXPECT_LE(furthest, 0.2f + 1e-4f) << "the second shake starts from rest";
    EXPECT_NEAR(glm::distance(shake->transform()->LocalPosition(), rest), 0, 1e-6f);
}

TEST_F(CameraControlTest, TheBridgeFindsTheRigAndASecondRigRemovesItself) {
    // The bridge looks the component up by its type name, so the types have to be registered
    // before it is asked.
    RegisterKeeperTypes();
    EXPECT_EQ(bridge::ResolveTarget(bridge::kCameraControlType), cam);
    engine::Handle<GameObject> other(GameObject::Create("rig2"));
    other->AddComponent<CameraControl>();
    Frames(1, 0.02f);
    // The handle empties when its object is destroyed, so this shows that the whole second object
    // is gone, while Instance() still gives the first.
    EXPECT_FALSE(other);
    EXPECT_EQ(CameraControl::Instance(), cam);
}

}  // namespace
