// The dribble scenes' touch source: the first touch's phases in UI world coordinates, touches that
// start on the UI, a touch that vanished, and the mouse standing in for the finger.
#include <gtest/gtest.h>

#include "game/dribble/DribbleRunnerTypes.h"
#include "game/dribble/TouchHandler.h"
#include "platform/scene/Camera.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;

class RunnerTouchTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterDribbleRunnerTypes();
        engine->SetScreenSize(720, 1280);
        // A UI camera 10 units high over the screen: the middle is (0, 0), the top right (2.8125, 5).
        engine::GameObject* camObj = engine::GameObject::Create("UICamera");
        camObj->SetTag("UICamera");
        camObj->transform()->SetPosition(engine::Vec3(0, 0, -10));
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        handler = engine::GameObject::Create("touch")->AddComponent<TouchHandler>();
        handler->OnTouchBegin.OnAction([this](Vec2 p) { Heard("begin", p); });
        handler->OnTouchMove.OnAction([this](Vec2 p) { Heard("move", p); });
        handler->OnTouchEnd.OnAction([this](Vec2 p) { Heard("end", p); });
    }
    void Heard(const std::string& what, Vec2 p) {
        heard.push_back(what + " " + std::to_string(static_cast<int>(std::lround(p.x * 100))) + "," +
                        std::to_string(static_cast<int>(std::lround(p.y * 100))));
    }

    TouchHandler* handler = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RunnerTouchTest, FollowsTheFirstTouchInUIWorldCoordinates) {
    EXPECT_EQ(TouchHandler::Instance(), handler);
    ASSERT_TRUE(handler->camUI) << "found by its tag";
    engine->input().TouchDown(0, Vec2(360, 640));
    Frames(1);
    EXPECT_TRUE(handler->touchStart);
    engine->input().TouchMove(0, Vec2(720, 1280));
    Frames(1);
    Frames(1);  // stationary: nothing
    engine->input().TouchUp(0, Vec2(720, 1280));
    Frames(1);
    EXPECT_FALSE(handler->touchStart);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 0,0", "move 281,500", "end 281,500"}));
}

TEST_F(RunnerTouchTest, ATouchThatStartsOnTheUIIsNotTracked) {
    engine->input().SetPointerOverUIQuery([](Vec2 p) { return p.y > 1000; });
    engine->input().TouchDown(0, Vec2(360, 1200));
    Frames(1);
    engine->input().TouchMove(0, Vec2(360, 600));
    Frames(1);
    engine->input().TouchUp(0, Vec2(360, 600));
    Frames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(handler->touchStart);
}

TEST_F(RunnerTouchTest, ATrackedTouchThatVanishedEndsAtTheOrigin) {
    handler->touchStart = true;
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"end 0,0"});
    EXPECT_FALSE(handler->touchStart);

    // Enabling forgets whatever was tracked.
    handler->touchStart = true;
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    EXPECT_FALSE(handler->touchStart);
}

TEST_F(RunnerTouchTest, WithoutTouchesThePrimaryMouseButtonStandsIn) {
    engine->input().MouseDown(0, Vec2(360, 640));
    Frames(1);
    engine->input().MouseMove(Vec2(0, 0));
    Frames(1);
    Frames(1);  // held still: nothing
    engine->input().MouseUp(0, Vec2(0, 0));
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 0,0", "move -281,-500", "end -281,-500"}));

    // A press on the UI starts nothing, and its release ends nothing.
    heard.clear();
    engine->input().SetPointerOverUIQuery([](Vec2) { return true; });
    engine->input().MouseDown(0, Vec2(100, 100));
    Frames(1);
    engine->input().MouseUp(0, Vec2(100, 100));
    Frames(1);
    EXPECT_TRUE(heard.empty());

    // Another button is not a touch.
    engine->input().SetPointerOverUIQuery(nullptr);
    engine->input().MouseDown(1, Vec2(100, 100));
    Frames(1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
