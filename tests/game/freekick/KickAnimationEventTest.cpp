/*
 * Checks that a kick animation launches the ball through the event in its clip, not at the moment
 * the kick is asked for. The fixture puts the kick's end point, speed and spin in GameData, and
 * Ball() registers the ball there as well. ShootingAnim() then moves the animator from idle to the
 * kick state, and the ShootingTime event in that clip starts the ball's flight with the prepared
 * values. The ball must therefore be registered and the kick values set before the animation
 * reaches its event.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/freekick/BallMoveManager.h"
#include "game/freekick/KickTypes.h"
#include "game/freekick/PlayerAnimationEvent.h"
#include "game/match/GameData.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class KickAnimationEventTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameData::ResetAll();
        RegisterKickTypes();
        // The idle state loops until the Shooting trigger is set. The kick clip lasts 0.5 seconds
        // and fires ShootingTime at 0.2, which stands for the foot meeting the ball.
        controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
            "parameters": [{"name": "Shooting", "type": "trigger"}],
            "states": [
              {"name": "idle", "length": 1, "loop": true,
               "transitions": [{"to": "kick", "conditions": [{"parameter": "Shooting"}]}]},
              {"name": "kick", "clip": {"length": 0.5, "events": [{"time": 0.2, "function": "ShootingTime"}]}}]})"),
                                                          "anim/kicker.json");
        GameData::endPoint = Vec3(1, 1, 52.6f);
        GameData::playerSpeed = 60;
        GameData::playerSpin = 5;
    }
    void TearDown() override {
        GameData::ResetAll();
        EngineTest::TearDown();
    }
    BallMoveManager* Ball() {
        GameObject* ball = GameObject::Create("ball");
        ball->transform()->SetPosition(Vec3(0, 0.11f, 30));
        // Without gravity the ball stays where it was put until the kick sends it off.
        ball->AddComponent<physics::Rigidbody>()->useGravity = false;
        GameData::ballObj.Reset(ball);
        return ball->AddComponent<BallMoveManager>();
    }
    // The kicker with its animator on `animatorOn` (the kicker itself or a model child).
    PlayerAnimationEvent* Kicker(bool onChild) {
        // The batch closes only once the hierarchy, the animator with its controller and the event
        // component are all in place.
        engine->BeginBatch();
        GameObject* kicker = GameObject::Create("kicker");
        GameObject* model = kicker;
        if (onChild) {
            model = GameObject::Create("model");
            model->transform()->SetParent(kicker->transform());
        }
        model->AddComponent<engine::Animator>()->SetController(controller);
        auto* event = kicker->AddComponent<PlayerAnimationEvent>();
        engine->EndBatch();
        return event;
    }

    std::shared_ptr<const engine::AnimatorController> controller;
};

TEST_F(KickAnimationEventTest, FootContactLaunchesTheBallWithThePreparedKick) {
    // The kicker must find its animator on itself or on a child. Each pass makes a new ball, which
    // replaces the previous one in GameData::ballObj.
    for (bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "animator on the model child" : "animator on the kicker");
        BallMoveManager* ball = Ball();
        PlayerAnimationEvent* kicker = Kicker(onChild);
        Frames(3, 0.05f);
        EXPECT_FALSE(ball->isCurve) << "no kick before the animation is asked for";
        kicker->ShootingAnim();
        // Six frames of 0.05 make 0.3 seconds, enough to pass the event at 0.2 before the clip
        // ends at 0.5.
        Frames(6, 0.05f);
        EXPECT_TRUE(ball->isCurve);
        // The 5 is GameData::playerSpin from SetUp(), which shows that the ball took the prepared
        // kick.
        EXPECT_FLOAT_EQ(ball->spin, 5.f);
        EXPECT_GT(ball->totalFlightTime, 0.5f);
    }
}

}  // namespace
