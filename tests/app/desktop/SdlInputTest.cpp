#include <gtest/gtest.h>

#include "app/desktop/SdlInput.h"
#include "platform/engine/Input.h"

namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override { sdl.SetViewport(1280, 720, 1280, 720); }
    void Feed(const SDL_Event& e) { EXPECT_TRUE(sdl.Handle(e, input)); }
    const engine::Touch& Touch0() const { return input.GetTouch(0); }

    desktop::SdlInput sdl;
    engine::Input input;
};

// The mouse is the phone's single finger: a swipe with the left button reaches the game as touch 0
// beginning, moving and ending, and as mouse button 0, with y counted from the bottom.
TEST_F(SdlInputTest, LeftButtonSwipeIsTouchZero) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, 600, 700));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(Touch0().fingerId, 0);
    EXPECT_EQ(Touch0().phase, engine::TouchPhase::Began);
    EXPECT_EQ(Touch0().position, engine::Vec2(600, 20));
    EXPECT_TRUE(input.GetMouseButtonDown(0));

    Feed(Motion(620, 500));
    Feed(Motion(640, 300));
    input.BeginFrame();
    EXPECT_EQ(Touch0().phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Touch0().position, engine::Vec2(640, 420));
    EXPECT_EQ(Touch0().deltaPosition, engine::Vec2(40, 400));
    EXPECT_TRUE(input.GetMouseButton(0));

    Feed(Button(SDL_MOUSEBUTTONUP, 640, 300));
    input.BeginFrame();
    EXPECT_EQ(Touch0().phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputTest, HoverAndOtherButtonsAreNoTouch) {
    Feed(Motion(10, 10));
    Feed(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.MousePosition(), engine::Vec2(10, 710));
}

// A touch screen makes up mouse events from its fingers; counting both would give two touches.
TEST_F(SdlInputTest, MouseEventsMadeFromFingersAreIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Feed(Button(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(Touch0().position, engine::Vec2(640, 360));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
}

// Fingers get the lowest free small id, keep it while down, and give it back when lifted.
TEST_F(SdlInputTest, FingersGetStableSmallIds) {
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 4242, 0.75f, 0.75f));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).position, engine::Vec2(960, 180));

    Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERMOTION, 4242, 0.5f, 0.5f));
    input.BeginFrame();
    input.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).position, engine::Vec2(640, 360));
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);  // the freed id
    EXPECT_EQ(sdl.FingerCount(), 2);
}

// On a high-density display the window counts points and the engine counts pixels.
TEST_F(SdlInputTest, HighDensityScalesToPixels) {
    sdl.SetViewport(640, 360, 1280, 720);
    Feed(Button(SDL_MOUSEBUTTONDOWN, 320, 90));
    input.BeginFrame();
    EXPECT_EQ(Touch0().position, engine::Vec2(640, 540));
    EXPECT_EQ(sdl.ToWindow(engine::Vec2(640, 540)), engine::Vec2(320, 90));
}

TEST_F(SdlInputTest, BackKeys) {
    struct Case {
        SDL_Scancode code;
        bool back;
        engine::Key also;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, true, engine::Key::Escape},
        {SDL_SCANCODE_BACKSPACE, true, engine::Key::Backspace},
        {SDL_SCANCODE_AC_BACK, true, engine::Key::Escape},
        {SDL_SCANCODE_SPACE, false, engine::Key::Space},
        {SDL_SCANCODE_KP_ENTER, false, engine::Key::Return},
    };
    for (const Case& c : cases) {
        engine::Input in;
        EXPECT_TRUE(sdl.Handle(KeyEvent(SDL_KEYDOWN, c.code), in));
        in.BeginFrame();
        EXPECT_EQ(in.BackKeyDown(), c.back) << SDL_GetScancodeName(c.code);
        EXPECT_TRUE(in.GetKeyDown(c.also)) << SDL_GetScancodeName(c.code);
        // Held keys repeat; a repeat is no new press of the back key.
        EXPECT_TRUE(sdl.Handle(KeyEvent(SDL_KEYDOWN, c.code, true), in));
        in.BeginFrame();
        EXPECT_FALSE(in.GetKeyDown(c.also));
        EXPECT_TRUE(in.GetKey(c.also));
        EXPECT_TRUE(sdl.Handle(KeyEvent(SDL_KEYUP, c.code), in));
        in.BeginFrame();
        EXPECT_FALSE(in.GetKey(c.also));
    }
}

// Focus lost mid-swipe: the touch is canceled rather than left down until the window returns.
TEST_F(SdlInputTest, CancelAllEndsTouchesInProgress) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, 100, 100));
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    sdl.CancelAll(input);
    input.BeginFrame();
    for (const engine::Touch& t : input.Touches()) EXPECT_EQ(t.phase, engine::TouchPhase::Canceled);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(sdl.MouseTouchDown());
    // The release that comes later is no second end.
    Feed(Button(SDL_MOUSEBUTTONUP, 100, 100));
    Feed(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputTest, WindowEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(sdl.Handle(e, input));
}

}  // namespace
