#pragma once
// Runs the engine in a window: SDL events in, the engine's frame with its fixed step, the picture
// drawn and shown, at the display's refresh and under a frame-rate cap. Losing focus (or being
// minimised) pauses the application: no frames run and the sound holds until the window is back.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/common/InputScript.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/SdlInput.h"
#include "platform/engine/HeadlessDriver.h"

namespace engine {
class Engine;
}
namespace app {
class ScriptedInput;
}

namespace desktop {

class SceneDrawer;

struct DriverSettings {
    float frameTime = 1.f / 60.f;  // with fixedStep: game seconds per frame
    bool fixedStep = false;        // false: the game clock follows the wall clock
    uint32_t seed = 1;
    int fpsCap = -1;               // -1: the game's target frame rate (60 when unset); 0: none
    bool vsync = true;
    std::vector<app::ScriptLine> script;                         // --input
    std::vector<std::pair<int64_t, std::string>> screenshotsAt;  // frame, PNG path
    std::string screenshot;                                      // after the last frame
    std::string contentDir;
};

struct RunFigures {
    int64_t frames = 0;
    FrameStats frameTimes;      // milliseconds from the start of a frame to its picture shown
    double firstFrameMs = -1;   // since `started`, the first picture shown
    double firstMenuMs = -1;    // since `started`, the first picture of the main menu scene
    int mostDrawCalls = 0;      // in one frame
};

class DesktopDriver {
  public:
    using Clock = std::chrono::steady_clock;

    DesktopDriver(engine::Engine& engine, GlWindow& window, DriverSettings settings);
    ~DesktopDriver();

    // Runs `frames` frames (0: until the game quits or the window is closed), adding them to
    // `figures`. `started` is when the program began, for the start-up figures. False when a
    // screenshot could not be written.
    bool Run(int64_t frames, Clock::time_point started, RunFigures& figures, std::string& error);

    SdlInput& input() { return _input; }
    // The --input lines that could not play, as in "script line 7: @keeper is not in the match now".
    std::vector<std::string> ScriptProblems() const;

  private:
    void PollEvents();
    void SetPaused(bool paused);
    void UpdateViewport();
    void PushScripted(int64_t frame);
    bool TakeShot(const std::string& path, std::string& error);
    int FrameCap() const;

    engine::Engine& _engine;
    GlWindow& _window;
    DriverSettings _settings;
    SdlInput _input;
    std::unique_ptr<SceneDrawer> _drawer;
    std::unique_ptr<app::ScriptedInput> _script;
    std::vector<engine::InputEvent> _due;
    bool _paused = false;
    int _pixelW = 0, _pixelH = 0;
    int _swapInterval = -1;
    uint64_t _renderHook = 0;
};

}  // namespace desktop
