// The dribble camera (following, poses, the shot trace, reset) and the two small followers.
#include <gtest/gtest.h>

#include "KeeperFixture.h"
#include "game/freekick/KeeperTypes.h"
#include "game/freekick/LookAtBallObject.h"
#include "game/freekick/SmoothFollowAtTarget.h"
#include "game/freekick/SmoothFollowCamAtTarget.h"
#include "game/match/BridgeTargets.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Stand-ins for the swipe input and the runner's pinned position, found by name as the real ones are.
struct SwipeProbe : engine::Component {
    // Counters rather than flags, so that arming the swipe twice fails as well as not arming it.
    int placed = 0, activated = 0;
    void SetPosition() { ++placed; }
    void ActiveSwipeTrail() { ++activated; }
};
struct LocalPositionFixProbe : engine::Component {
    // The z of 0.03 is what the step back starts from: moved back by 1 it becomes the -0.97 the
    // run test expects.
    Vec3 pos{-0.2f, 0, 0.03f};
};

// The probes are reached through the registered names, so the method names and the field name
// `pos` have to stay as the camera uses them. A renamed entry would leave a probe untouched.
void RegisterProbes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<SwipeProbe>("CameraTestSwipe")
        .Method("SetPosition", &SwipeProbe::SetPosition)
        .Method("ActiveSwipeTrail", &SwipeProbe::ActiveSwipeTrail);
    r.Register<LocalPositionFixProbe>("LocalPositionFix").Field("pos", &LocalPositionFixProbe::pos);
}

// Position and angles are local to the parent, so a pose rides along with the rig and can be
// compared directly with the anchor, which hangs under the same rig.
GameObject* Pose(GameObject* parent, const char* name, const Vec3& pos, const Vec3& euler) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

// The rig is a chain of four objects: the rig follows the ball, the anchor below it takes the
// poses, the trace below that makes the shot move, and the innermost one shakes. Each movement has
// a transform of its own, so they add up instead of overwriting each other.
class DribbleCameraTest : public keepertest::KeeperTest {
  protected:
    void SetUp() override {
        KeeperTest::SetUp();
        RegisterProbes();
        // Following stops once the progress is Result, so it is set to Play before the first
        // frame.
        GameData::gameProgress = KvGameProgress::Play;
        ball = GameObject::Create("ball");
        ball->transform()->SetPosition(Vec3(0.5f, 0.2f, 0));
        rig = GameObject::Create("rig");
        rig->transform()->SetPosition(Vec3(0, 3, -6));
        anchor = Pose(rig, "anchor", Vec3(0, 1, -2), Vec3(15, 0, 0));
        trace = Pose(anchor, "trace", Vec3(0, 0, 0), Vec3(0, 0, 0));
        shake = Pose(trace, "shake", Vec3(0, 0, 0), Vec3(0, 0, 0));
        cam = rig->AddComponent<SmoothFollowCamAtTarget>();
        cam->target.Reset(ball);
        cam->anchor.Reset(anchor);
        cam->animAnchor.Reset(trace);
        cam->camShakeAnchor.Reset(shake);
        // The order counts: the intro begins at element 0 and ends at element 1, and the run
        // sequence goes through its two poses in the same order.
        cam->introAnchor = {Pose(rig, "intro0", Vec3(4, 6, 8), Vec3(30, 180, 0)),
                            Pose(rig, "intro1", Vec3(0, 4, 3), Vec3(20, 170, 0))};
        cam->dribbleAnchor = {Pose(rig, "drib0", Vec3(0, 2, -1), Vec3(10, 0, 0)),
                              Pose(rig, "drib1", Vec3(0, 1.5f, -3), Vec3(12, 0, 0))};
        cam->freekickAnchor.Reset(Pose(rig, "fk", Vec3(0, 1.2f, -4), Vec3(5, 0, 0)));
        // The rig already follows the ball in this frame, so tests take its position from the
        // transform instead of assuming (0, 3, -6).
        Frames(1, 0.02f);
    }
    void ExpectAnchorAt(const GameObject* pose, const char* what) {
        EXPECT_NEAR(glm::distance(anchor->transform()->LocalPosition(), pose->transform()->LocalPosition()), 0, 1e-4f)
            << what;
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(anchor->transform()->LocalRotation(), pose->transform()->LocalRotation())), 1,
                    1e-5f)
            << what;
    }
    GameObject *ball, *rig, *anchor, *trace, *shake;
    SmoothFollowCamAtTarget* cam;
};

TEST_F(DribbleCameraTest, FollowsTheBallsHeightAndProgressCentredAcrossTheCourse) {
    EXPECT_EQ(GameData::followCam.Get(), rig);
    const Vec3 from = rig->transform()->Position();
    ball->transform()->SetPosition(Vec3(2, 0.5f, 10));
    Frames(1, 0.02f);
    // Each frame closes 6 % of the gap, so a gap of 10 in z moves the rig by 0.6. The goal's x is
    // 0 although the ball is at 2, which keeps the camera in the middle of the course.
    const Vec3 expected = from + (Vec3(0, 0.5f, 10) - from) * 0.06f;
    EXPECT_NEAR(glm::distance(rig->transform()->Position(), expected), 0, 1e-4f);

    GameData::gameProgress = KvGameProgress::Result;
    const Vec3 stopped = rig->transform()->Position();
    Frames(10, 0.02f);
    EXPECT_EQ(rig->transform()->Position(), stopped) << "the result freezes the camera";
}

TEST_F(DribbleCameraTest, IntroThenRunPosesAndTheRunnerStepsBack) {
    GameObject* runner = GameObject::Create("runner");
    auto* pin = runner->AddComponent<LocalPositionFixProbe>();
    // The runner is found through GameData, so this has to be set before the run sequence starts.
    GameData::playerObj.Reset(runner);

    cam->SetCamToIntro();
    ExpectAnchorAt(cam->introAnchor[0].Get(), "the intro starts at its first pose at once");
    // 151 frames are 3.02 s, just past the 3 s move, so the last pose is fully reached.
    Frames(151, 0.02f);
    ExpectAnchorAt(cam->introAnchor[1].Get(), "and ends at the second after 3 s");

    cam->SetCamIntroToDribble();
    Frames(25, 0.02f);
    ExpectAnchorAt(cam->dribbleAnchor[0].Get(), "first half of the sequence");
    EXPECT_NEAR(glm::distance(pin->pos, Vec3(-0.2f, 0, -0.97f)), 0, 1e-4f) << "the runner's pin moved back 1";
    // 57 frames, 1.14 s, have now passed since the sequence began. The pin is checked again
    // because the second pose must not move the runner back another 1.
    Frames(32, 0.02f);
    ExpectAnchorAt(cam->dribbleAnchor[1].Get(), "second half");
    EXPECT_NEAR(glm::distance(pin->pos, Vec3(-0.2f, 0, -0.97f)), 0, 1e-4f);
}

TEST_F(DribbleCameraTest, FreekickPoseArmsTheSwipeWhenItArrives) {
    GameObject* swipeObj = GameObject::Create("swipe");
    auto* swipe = swipeObj->AddComponent<SwipeProbe>();
    GameData::swipeObj.Reset(swipeObj);
    cam->SetCamToFreekick();
    // After 0.4 s the camera is still on its way and after 0.6 s it has arrived, so the swipe has
    // to be armed somewhere between the two.
    Frames(20, 0.02f);
    EXPECT_EQ(swipe->activated, 0) << "not before the camera is in place";
    Frames(10, 0.02f);
    ExpectAnchorAt(cam->freekickAnchor.Get(), "free-kick pose");
    // Both calls come exactly once, and the further frames after arrival do not repeat them.
    EXPECT_EQ(swipe->placed, 1);
    EXPECT_EQ(swipe->activated, 1);
}

TEST_F(DribbleCameraTest, TheShotTraceMovesFiveAlongTheWorldZ) {
    const Vec3 start = trace->transform()->Position();
    GameData::gameProgress = KvGameProgress::Result;  // keep the rig still
    cam->ShootTraceCam();
    Frames(55, 0.02f);
    // The anchor is tilted by 15 degrees. A move of 5 along the trace's own z would change the
    // height by about 1.3, so comparing world positions tells the two apart.
    EXPECT_NEAR(glm::distance(trace->transform()->Position(), start + Vec3(0, 0, 5)), 0, 1e-4f)
        << "along the world's z although the anchor is tilted";
    cam->SetCamToDribble();
    EXPECT_EQ(trace->transform()->LocalPosition(), Vec3(0)) << "a new run puts the trace back";
}

TEST_F(DribbleCameraTest, ResetReturnsExactlyToTheStartPoseWhateverWasRunning) {
    const Vec3 rigStart(0, 3, -6);  // where the scene put it, before it first followed the ball
    // Read before the first pose change, since ResetCam has to restore these values and not those
    // of the last pose.
    const Vec3 anchorPos = anchor->transform()->LocalPosition();
    const engine::Quat anchorRot = anchor->transform()->LocalRotation();

    ball->transform()->SetPosition(Vec3(0, 1, 30));
    cam->SetCamToIntro();
    // After 0.6 s the 3 s intro is still running, so the shot move and the shake are started on
    // top of it and the reset meets all three at once.
    Frames(30, 0.02f);
    cam->ShootTraceCam();
    cam->ShakeCamera(1);
    Frames(10, 0.02f);
    cam->ResetCam();
    // Compared exactly and without a frame in between: the reset writes the stored values at once
    // instead of easing back to them.
    EXPECT_EQ(rig->transform()->Position(), rigStart);
    EXPECT_EQ(anchor->transform()->LocalPosition(), anchorPos);
    EXPECT_EQ(anchor->transform()->LocalRotation(), anchorRot);
    EXPECT_EQ(trace->transform()->LocalPosition(), Vec3(0));

    GameData::gameProgress = KvGameProgress::Result;
    // Another 2 s is long enough to show a move that survived the reset, because the intro had
    // more than 2 s left to run.
    Frames(100, 0.02f);
    EXPECT_EQ(anchor->transform()->LocalPosition(), anchorPos) << "no tween carries it off afterwards";
    EXPECT_EQ(trace->transform()->LocalPosition(), Vec3(0));
    EXPECT_EQ(shake->transform()->LocalPosition(), Vec3(0));
}

TEST_F(DribbleCameraTest, TheBridgeFindsTheDribbleCamera) {
    RegisterKeeperTypes();
    // Has to be the very component made in SetUp, not merely one of the same type.
    EXPECT_EQ(bridge::ResolveTarget(bridge::kSmoothFollowCamType), cam);
}

class FollowerTest : public keepertest::KeeperTest {};

TEST_F(FollowerTest, PinnedFollowerJumpsAfterEveryFrameAndSmoothOneDriftsWithFixedAxes) {
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition(Vec3(1, 2, 3));
    GameObject* pinnedObj = GameObject::Create("pinned");
    auto* pinned = pinnedObj->AddComponent<SmoothFollowAtTarget>();
    pinned->target.Reset(target);
    pinned->isFollow = true;
    GameObject* smoothObj = GameObject::Create("smooth");
    auto* smooth = smoothObj->AddComponent<SmoothFollowAtTarget>();
    smooth->target.Reset(target);
    // With fixY the goal's height is 0 instead of the target's 2. Starting from (0, 1, 0), 6 % of
    // each gap gives x 0.06, y 1 - 0.06 = 0.94 and z 3 * 0.06 = 0.18.
    smooth->isFollow = smooth->isSmooth = smooth->fixY = true;
    smooth->SetPosition(Vec3(0, 1, 0));
    Frames(1, 0.02f);
    EXPECT_EQ(pinnedObj->transform()->Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(glm::distance(smoothObj->transform()->Position(), Vec3(0.06f, 0.94f, 0.18f)), 0, 1e-5f)
        << "y drifts towards 0, the others towards the target";

    // Once following is switched off the follower stays where it is; it neither finishes the drift
    // nor goes back.
    smooth->isFollow = false;
    Frames(1, 0.02f);
    EXPECT_NEAR(glm::distance(smoothObj->transform()->Position(), Vec3(0.06f, 0.94f, 0.18f)), 0, 1e-5f);
}

TEST_F(FollowerTest, LookAtBallTurnsOnlyWhileThereIsABall) {
    GameObject* looker = GameObject::Create("looker");
    looker->AddComponent<LookAtBallObject>();
    Frames(1, 0.02f);
    EXPECT_NEAR(looker->transform()->Forward().z, 1, 1e-6f) << "no ball: untouched";
    GameObject* ball = GameObject::Create("ball");
    // A ball on the x axis asks for a quarter turn from the starting z direction, and a single
    // frame completes it.
    ball->transform()->SetPosition(Vec3(5, 0, 0));
    GameData::ballObj.Reset(ball);
    Frames(1, 0.02f);
    EXPECT_NEAR(looker->transform()->Forward().x, 1, 1e-5f);
}

}  // namespace
