// The runner: his placement behind the ball, his delayed hide, the shot ball's removal, the back
// shooting points the swipe input reads, his kick and the pin that holds his model.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/dribble/BallDribbleManager.h"
#include "game/dribble/DribbleShootPointControl.h"
#include "game/dribble/LocalPositionFix.h"
#include "game/dribble/PlayerDribbleAnimationEvent.h"
#include "game/dribble/RunnerFixture.h"
#include "game/freekick/BallMoveManager.h"
#include "game/freekick/DribbleShootPoints.h"
#include "game/match/GameData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "support/VecExpect.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Places a runner, his model and a dribble ball in a scene and checks how the shoot point control
// shows, places, hides and resets them, and how the kick is carried out. The control finds runner
// and ball through its handles, passes the model's offset to the pin and publishes the runner in
// GameData, where the kick looks up the ball in play. SetUp builds everything in one batch and
// runs one frame, because the control's work at Start must be done before a test begins. The
// source of back shooting points is static and has to be cleared after each test.
class RunnerCharacterTest : public dribbletest::RunnerTest {
  protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // The tests read these states by name. The run loops and is listed first, while the two
        // kick halves and the game over pose play once.
        controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [
            {"name": "run", "length": 1, "loop": true},
            {"name": "kick-start", "length": 1}, {"name": "kick-end", "length": 1},
            {"name": "gameOver", "length": 1}]})"),
                                                          "anim/runner.json");
        engine->BeginBatch();
        ball = GameObject::Create("dribbleBall");
        ball->transform()->SetPosition(Vec3(0.5f, 0.11f, 4));
        // There is no floor in this scene, so with gravity the ball would drop away from the
        // height the placement tests expect.
        ball->AddComponent<physics::Rigidbody>()->useGravity = false;
        ball->AddComponent<BallDribbleManager>();
        runner = GameObject::Create("runner");
        // A yaw of 90 degrees turns his forward axis to world +x and his right axis to world -z,
        // so an offset applied in world axes by mistake would give a different position.
        runner->transform()->SetEulerAngles(
            Vec3(0, 90, 0));  // facing +x: his own axes differ from the world's
        model = GameObject::Create("model");
        model->transform()->SetParent(runner->transform());
        model->AddComponent<engine::Animator>()->SetController(controller);
        // The pin sits on the model, a child of the runner, so it holds a position relative to him
        // and not to the world.
        pin = model->AddComponent<LocalPositionFix>();
        kicker = runner->AddComponent<PlayerDribbleAnimationEvent>();
        control = GameObject::Create("shootPoints")->AddComponent<DribbleShootPointControl>();
        control->charObj.Reset(runner);
        control->ballObj.Reset(ball);
        control->charLocalOffset = Vec3(-1, 0, -2);
        for (Vec3 p : {Vec3(-20, 0.1f, 10), Vec3(20, 0.1f, 10)}) {
            GameObject* back = GameObject::Create("back");
            back->transform()->SetPosition(p);
            control->backShootPoint.emplace_back(back);
        }
        engine->EndBatch();
        Frames(1);  // Start
    }
    void TearDown() override {
        // The source outlives the engine objects, so it is dropped before the base takes them
        // down.
        kick::DribbleShootPoints::ClearSource();
        RunnerTest::TearDown();
    }
    std::string RunnerState() const {
        return model->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name;
    }

    std::shared_ptr<const engine::AnimatorController> controller;
    // The engine owns these objects. A test that destroys one must not use its pointer afterwards.
    GameObject *ball = nullptr, *runner = nullptr, *model = nullptr;
    LocalPositionFix* pin = nullptr;
    PlayerDribbleAnimationEvent* kicker = nullptr;
    DribbleShootPointControl* control = nullptr;
};

TEST_F(RunnerCharacterTest, StartPublishesTheHiddenRunner) {
    EXPECT_EQ(DribbleShootPointControl::Instance(), control);
    EXPECT_EQ(GameData::playerObj.Get(), runner);
    // The runner was built active, so it is the start that hides him.
    EXPECT_FALSE(runner->ActiveSelf());
    EXPECT_EQ(GameData::ballObj.Get(), ball);

    // A second control leaves the first in charge.
    engine::Handle<GameObject> second(GameObject::Create("second"));
    // The object is held by a handle, which turns empty when the object is destroyed; a plain
    // pointer could not show that.
    second->AddComponent<DribbleShootPointControl>();
    Frames(1);
    EXPECT_EQ(DribbleShootPointControl::Instance(), control);
    EXPECT_FALSE(second) << "the copy removed its object";
}

TEST_F(RunnerCharacterTest, ActiveCharacterStandsBehindTheBallAlongHisOwnAxes) {
    // The first vector goes to the pin as the model's local position; the second is the runner's
    // offset from the ball in his own axes, so (0, 0, 1) turns x 0.5 into 1.5.
    control->ActiveCharacter(Vec3(-0.2f, 0, 0.03f), Vec3(0, 0, 1));
    EXPECT_TRUE(runner->ActiveSelf());
    // One unit forward for a runner facing +x.
    testsupport::ExpectNear(runner->transform()->Position(), Vec3(1.5f, 0.11f, 4));
    EXPECT_EQ(pin->pos, Vec3(-0.2f, 0, 0.03f));
    // The pin's value changes at once, but the model takes it on only when a frame runs.
    Frames(1);
    EXPECT_EQ(model->transform()->LocalPosition(), Vec3(-0.2f, 0, 0.03f));
}

TEST_F(RunnerCharacterTest, DelayedHideRunsOnGameTimeAndActiveCharacterCallsItOff) {
    control->ActiveCharacter(Vec3(0), Vec3(0));
    control->DeativeCharacter(0);
    EXPECT_FALSE(runner->ActiveSelf()) << "at once, in the same frame";

    control->ActiveCharacter(Vec3(0), Vec3(0));
    control->DeativeCharacter(0.5f);
    // 20 frames of 0.02 s make 0.4 s, just short of the delay; the ten that follow bring it to 0.6
    // s.
    Frames(20, 0.02f);
    EXPECT_TRUE(runner->ActiveSelf());
    Frames(10, 0.02f);
    EXPECT_FALSE(runner->ActiveSelf());

    control->ActiveCharacter(Vec3(0), Vec3(0));
    control->DeativeCharacter(0.5f);
    Frames(10, 0.02f);
    control->ActiveCharacter(Vec3(0), Vec3(0));
    // The hide was due 0.3 s after the second call; 1.2 s leaves ample time for it to strike if it
    // were still pending.
    Frames(60, 0.02f);
    EXPECT_TRUE(runner->ActiveSelf()) << "the pending hide was called off";
}

TEST_F(RunnerCharacterTest, ReadyForFreekickPlacesTheRunUpAndStartsIt) {
    control->ReadyForFreekick();
    EXPECT_TRUE(runner->ActiveSelf());
    EXPECT_EQ(pin->pos, Vec3(-0.4f, 0, -0.22f));
    // (-1, 0, -2) in the axes of a runner facing +x.
    testsupport::ExpectNear(runner->transform()->Position(), Vec3(0.5f - 2, 0.11f, 4 + 1));
    EXPECT_EQ(RunnerState(), "kick-start");
}

TEST_F(RunnerCharacterTest, ResetRemovesOnlyAShotBall) {
    // No shot ball: nothing is destroyed, the dribble ball comes back.
    ball->GetComponent<BallDribbleManager>()->BallStop();
    control->ActiveCharacter(Vec3(0), Vec3(0));
    // Here ballObj is the dribble ball itself, so a reset that destroyed whatever ballObj holds
    // would lose it; the object count and ballObj show that it does not.
    const size_t before = engine->ObjectCount();
    control->ResetBallAndChar();
    Frames(1);
    EXPECT_EQ(engine->ObjectCount(), before);
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_FALSE(runner->ActiveSelf());
    EXPECT_EQ(GameData::ballObj.Get(), ball);

    // The finish: the dribble ball stops and a shot ball takes its place.
    ball->GetComponent<BallDribbleManager>()->BallStop();
    engine::Handle<GameObject> shot(GameObject::Create("ball-singleFreeckick"));
    // The shot ball replaces the dribble ball as the ball in play. The reset must destroy it and
    // put the hidden dribble ball back.
    GameData::ballObj = shot;
    control->ReadyForFreekick();
    control->ResetBallAndChar();
    Frames(1);
    EXPECT_FALSE(shot);
    EXPECT_EQ(GameData::ballObj.Get(), ball);
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_FALSE(runner->ActiveSelf());
}

TEST_F(RunnerCharacterTest, TheBackShootingPointsReachTheSwipeInput) {
    ASSERT_TRUE(kick::DribbleShootPoints::HasSource());
    EXPECT_EQ(kick::DribbleShootPoints::BackShootPoints(),
              (std::vector<Vec3>{Vec3(-20, 0.1f, 10), Vec3(20, 0.1f, 10)}));
    // Moved after the control registered itself, to show that positions are read on each request
    // and not stored. The pick may return either point, so both are accepted.
    control->backShootPoint[0]->transform()->SetPosition(Vec3(-5, 0.1f, 10));
    auto picked = kick::PickBackShootPoint(KvGameMode::Dribble);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(*picked == Vec3(-5, 0.1f, 10) || *picked == Vec3(20, 0.1f, 10)) << "read when asked";

    engine->Destroy(control->gameObject());
    // The destroyed control withdraws its source, so nobody can ask a dead object for points.
    Frames(1);
    EXPECT_FALSE(kick::DribbleShootPoints::HasSource());
}

TEST_F(RunnerCharacterTest, TheKickLaunchesTheBallInPlay) {
    GameObject* shot = GameObject::Create("shot");
    shot->transform()->SetPosition(Vec3(0, 0.11f, 40));
    shot->AddComponent<physics::Rigidbody>()->useGravity = false;
    auto* flight = shot->AddComponent<BallMoveManager>();
    // The kick acts on ballObj, so this ball must fly and not the dribble ball built in SetUp.
    GameData::ballObj.Reset(shot);
    GameData::endPoint = Vec3(1, 1, 52.6f);
    GameData::playerSpin = -4;
    control->ReadyForFreekick();
    // Called directly, without waiting for the animation. State, sound, curve and spin are all
    // checked before a frame runs, so the call itself must set them.
    kicker->ShootingTime();
    EXPECT_EQ(RunnerState(), "kick-end");
    EXPECT_EQ(PlayedCount("kick"), 1);
    EXPECT_TRUE(flight->isCurve);
    EXPECT_FLOAT_EQ(flight->spin, -4.f);
    Frames(3, 0.02f);
    EXPECT_GT(shot->transform()->Position().z, 40.f);

    kicker->GameOver();
    EXPECT_EQ(RunnerState(), "gameOver");
}

TEST_F(RunnerCharacterTest, ThePinHoldsAgainstMovesLaterInTheFrame) {
    // Something else moves the model in its own late update, after the pin's frame update.
    struct Shover : engine::Component {
        // Attached to the runner but aimed at the model, it writes a wrong position in each late
        // update, so the pin has to write after it to win.
        engine::GameObject* target = nullptr;
        void LateUpdate() override { target->transform()->SetLocalPosition(Vec3(9, 9, 9)); }
    };
    control->ActiveCharacter(Vec3(0.3f, 0, -0.1f), Vec3(0));
    runner->AddComponent<Shover>()->target = model;
    Frames(3);
    EXPECT_EQ(model->transform()->LocalPosition(), Vec3(0.3f, 0, -0.1f));

    // The dribble camera moves the pin through its registered name.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("LocalPositionFix");
    // Stops the test here on a missing type, since the next line goes through the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("pos"), nullptr);
    EXPECT_EQ(pin->TypeName(), "LocalPositionFix");
}

}  // namespace
