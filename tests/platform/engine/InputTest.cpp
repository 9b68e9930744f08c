/*
 * Checks how touch, mouse and key events become state that holds for a frame. Events given to
 * Input show up at the next Step, so the tests feed events, step, and then read. Scripts are
 * parsed from text into events, which HeadlessDriver plays into the same Input while it runs
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/HeadlessDriver.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using InputState = testsupport::EngineTest;

TEST_F(InputState, TouchPhasesAcrossFrames) {
    Input& in = engine->input();
    in.TouchDown(0, {10, 10});
    engine->Step(0.016f);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    engine->Step(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchMove(0, {20, 15});
    // Moves within one frame add up: from (10, 10) at the last step to (30, 20) gives a delta of
    // (20, 10).
    in.TouchMove(0, {30, 20});
    engine->Step(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(20, 10));
    // A release and a new press in one batch still show Ended, then Began.
    in.TouchUp(0, {30, 20});
    in.TouchDown(0, {5, 5});
    engine->Step(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    engine->Step(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, Vec2(5, 5));
}

TEST_F(InputState, MouseAndKeyEdgesLastOneFrame) {
    Input& in = engine->input();
    in.MouseDown(0, {1, 2});
    // Press and release arrive before the same step and both edges must show, so a click shorter
    // than a frame is not lost.
    in.MouseUp(0, {1, 2});
    in.KeyDown(Key::Escape);
    engine->Step(0.016f);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_TRUE(in.BackKeyDown());
    EXPECT_TRUE(in.GetKey(Key::Escape));
    engine->Step(0.016f);
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_FALSE(in.BackKeyDown());
    EXPECT_TRUE(in.GetKey(Key::Escape)) << "held until released";
    EXPECT_FALSE(in.IsPointerOverUI());
    // The mouse was last at x = 1, which is below 5, so the query answers true.
    in.SetPointerOverUIQuery([](Vec2 p) { return p.x < 5; });
    EXPECT_TRUE(in.IsPointerOverUI());
}

TEST(InputScript, ParsesAndRejectsWithLineNumbers) {
    std::string err;
    auto ev = ParseInputScript("# swipe\n3 down 10 20\n4 move 12 40  # up the screen\n\n5 up 12 60\n2 key escape\n", err);
    ASSERT_TRUE(ev) << err;
    ASSERT_EQ(ev->size(), 4u);
    // The frame 2 event is written last in the text but comes first: events are ordered by frame.
    EXPECT_EQ((*ev)[0].frame, 2);
    EXPECT_EQ((*ev)[1].pos, Vec2(10, 20));
    struct {
        const char* text;
        const char* error;
    } bad[] = {{"x down 1 2", "line 1: expected a frame number"},
               {"1 down 1", "line 1: expected x and y after 'down'"},
               {"1 jump 1 2", "line 1: unknown event 'jump'"},
               {"\n0 up 1 2", "line 2: frames count from 1"},
               {"1 key f1", "line 1: unknown key 'f1'"},
               {"1 up 1 2 3", "line 1: unexpected '3'"}};
    for (auto& b : bad) {
        EXPECT_FALSE(ParseInputScript(b.text, err)) << b.text;
        EXPECT_EQ(err, b.error);
    }
}

TEST_F(InputState, HeadlessDriverFeedsScriptAndStopsOnQuit) {
    struct Watch : Component {
        std::vector<std::string> seen;
        void Update() override {
            auto& in = Engine::Current().input();
            if (in.TouchCount() > 0)
                seen.push_back(std::to_string(Time::FrameCount()) + ":" + std::to_string(static_cast<int>(in.GetTouch(0).phase)));
            if (in.BackKeyDown()) Engine::Current().Quit();
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Watch>();
    HeadlessDriver d(*engine);
    std::string err;
    d.input = *ParseInputScript("2 down 1 1\n3 move 2 2\n4 up 2 2\n6 key escape\n", err);
    // Escape on frame 6 makes Watch quit, which ends the run long before the limit of 100.
    EXPECT_EQ(d.Run(0, 100), 6);
    // Each entry is the frame and the phase number; nothing is logged for frame 5 because the
    // finger was lifted on frame 4.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"2:0", "3:1", "4:3"}));
}

}  // namespace
