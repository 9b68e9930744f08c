#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/common/InputScript.h"
#include "app/desktop/DesktopDriver.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/GlWindow.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullMixer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/TempDir.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define KV_LSAN 1
#endif
#endif

namespace {

// The GL driver keeps allocations for the life of the process and frees some only after it is
// unloaded, where the leak checker can no longer name them; what the driver allocates while a
// test window is open is not this program's to free.
struct DriverAllocationsUnchecked {
#if KV_LSAN
    DriverAllocationsUnchecked() { __lsan_disable(); }
    ~DriverAllocationsUnchecked() { __lsan_enable(); }
#endif
};

// Notes, per frame, the touches and back key the game sees, and the application's pause calls.
struct Recorder : engine::Component {
    struct Seen {
        int64_t frame;
        engine::TouchPhase phase;
        engine::Vec2 pos;
    };
    std::vector<Seen> touches;
    std::vector<int64_t> backKeys;
    std::vector<bool> pauses, focus;
    void Update() override {
        auto& eng = engine::Engine::Current();
        for (const engine::Touch& t : eng.input().Touches())
            touches.push_back({eng.time().frameCount, t.phase, t.position});
        if (eng.input().BackKeyDown()) backKeys.push_back(eng.time().frameCount);
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
};

// A real window on SDL's offscreen video driver and an engine with one recording object.
class DesktopDriverTest : public ::testing::Test {
  protected:
    DriverAllocationsUnchecked unchecked;  // first: enabled again after the window is gone
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        ASSERT_TRUE(window.Open("test", 640, 360, error)) << error;
        recorder = eng.CreateObject("recorder")->AddComponent<Recorder>();
    }
    desktop::DriverSettings Fixed() {
        desktop::DriverSettings s;
        s.fixedStep = true;
        s.fpsCap = 0;
        s.vsync = false;
        s.contentDir = KV_CONTENT_DIR;
        return s;
    }
    static std::vector<app::ScriptLine> Script(const std::string& text) {
        std::string error;
        auto lines = app::ParseInputScript(text, error);
        EXPECT_TRUE(lines) << error;
        return lines.value_or(std::vector<app::ScriptLine>{});
    }

    desktop::GlWindow window;
    engine::Engine eng;
    Recorder* recorder = nullptr;
    desktop::RunFigures figures;
    std::string error;
};

// Scripted presses travel through the window's event queue and reach the game on the frames the
// script names, at the engine pixels it names.
TEST_F(DesktopDriverTest, ScriptedInputArrivesOnItsFrames) {
    auto s = Fixed();
    s.script = Script("3 down 100 50\n4 move 200 300\n5 key backspace\n6 up 200 300\n");
    desktop::DesktopDriver driver(eng, window, s);
    ASSERT_TRUE(driver.Run(8, desktop::DesktopDriver::Clock::now(), figures, error)) << error;

    EXPECT_EQ(figures.frames, 8);
    EXPECT_EQ(eng.ScreenWidth(), 640);
    EXPECT_EQ(eng.ScreenHeight(), 360);
    EXPECT_NEAR(eng.time().time, 8 / 60.0, 1e-4);  // a fixed step, whatever the wall clock did
    ASSERT_GE(recorder->touches.size(), 3u);
    EXPECT_EQ(recorder->touches.front().frame, 3);
    EXPECT_EQ(recorder->touches.front().phase, engine::TouchPhase::Began);
    EXPECT_EQ(recorder->touches.front().pos, engine::Vec2(100, 50));
    EXPECT_EQ(recorder->touches[1].frame, 4);
    EXPECT_EQ(recorder->touches[1].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(recorder->touches.back().frame, 6);
    EXPECT_EQ(recorder->touches.back().phase, engine::TouchPhase::Ended);
    EXPECT_EQ(recorder->backKeys, std::vector<int64_t>{5});
    EXPECT_EQ(figures.frameTimes.Count(), 8u);
    EXPECT_GE(figures.firstFrameMs, 0);
}

// Focus lost: the game is told it is paused and loses focus, the touch in progress is canceled,
// every sound holds, and no frame runs until focus is back.
TEST_F(DesktopDriverTest, FocusLossPausesTheApplication) {
    auto* mixer = new engine::NullMixer();
    engine::Audio::SetMixer(std::unique_ptr<engine::AudioMixer>(mixer));
    auto s = Fixed();
    s.script = Script("1 down 10 10\n");
    desktop::DesktopDriver driver(eng, window, s);
    ASSERT_TRUE(driver.Run(2, desktop::DesktopDriver::Clock::now(), figures, error));
    ASSERT_FALSE(recorder->touches.empty());

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    // Focus comes back a little later, from another thread as a real window system would.
    SDL_TimerID timer = SDL_AddTimer(
        150,
        [](Uint32, void*) -> Uint32 {
            SDL_Event gained{};
            gained.type = SDL_WINDOWEVENT;
            gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&gained);
            return 0;
        },
        nullptr);
    recorder->touches.clear();
    bool heldWhileAway = false;
    // The mixer holds exactly while no frames run: no frame ever sees it paused.
    eng.AddHook(engine::Phase::Update, [&] { heldWhileAway = heldWhileAway || mixer->AllPaused(); });
    ASSERT_TRUE(driver.Run(3, desktop::DesktopDriver::Clock::now(), figures, error));
    SDL_RemoveTimer(timer);

    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(recorder->focus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(heldWhileAway);
    EXPECT_FALSE(mixer->AllPaused());
    ASSERT_FALSE(recorder->touches.empty());
    EXPECT_EQ(recorder->touches.front().phase, engine::TouchPhase::Canceled);
    engine::Audio::SetMixer(nullptr);
}

// The window closed: the game hears it is quitting and the run ends before its frame count.
TEST_F(DesktopDriverTest, ClosingTheWindowQuits) {
    desktop::DesktopDriver driver(eng, window, Fixed());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(driver.Run(100, desktop::DesktopDriver::Clock::now(), figures, error));
    EXPECT_TRUE(eng.QuitRequested());
    EXPECT_EQ(figures.frames, 0);
}

TEST_F(DesktopDriverTest, ScreenshotsAtFramesAndAtTheEnd) {
    testsupport::TempDir dir;
    auto s = Fixed();
    s.screenshotsAt = {{2, dir.File("two.png")}};
    s.screenshot = dir.File("sub/last.png");
    desktop::DesktopDriver driver(eng, window, s);
    ASSERT_TRUE(driver.Run(3, desktop::DesktopDriver::Clock::now(), figures, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.File("two.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("sub/last.png")));

    auto bad = Fixed();
    bad.screenshot = "/proc/no/such/place.png";
    desktop::DesktopDriver failing(eng, window, bad);
    EXPECT_FALSE(failing.Run(1, desktop::DesktopDriver::Clock::now(), figures, error));
    EXPECT_NE(error.find("/proc/no/such/place.png"), std::string::npos);
}

TEST(FrameStats, AverageAndNearestRankPercentile) {
    desktop::FrameStats empty;
    EXPECT_EQ(empty.Average(), 0);
    EXPECT_EQ(empty.Percentile(0.99), 0);
    desktop::FrameStats s;
    for (int i = 1; i <= 200; ++i) s.Add(i == 200 ? 500 : 10);  // one long frame in 200
    EXPECT_NEAR(s.Average(), (199 * 10 + 500) / 200.0, 1e-9);
    EXPECT_EQ(s.Percentile(0.99), 10);   // 198 of 200 frames lie at or under it
    EXPECT_EQ(s.Percentile(1.0), 500);
    EXPECT_EQ(s.Percentile(0.0), 10);
    desktop::FrameStats few;
    few.Add(4);
    few.Add(1);
    few.Add(9);
    EXPECT_EQ(few.Percentile(0.5), 4);
    EXPECT_EQ(few.Percentile(0.99), 9);
}

}  // namespace
