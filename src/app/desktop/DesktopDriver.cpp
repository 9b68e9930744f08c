/*
 * Drives the engine from a window, one loop pass per frame. Scripted input is pushed into SDL's
 * queue, the queue is polled into the engine's input, the engine steps and draws through the
 * render hook, and the picture is captured if wanted, swapped and timed. While paused the loop
 * only waits for events. The pixel size, kept from the last resize, is shared by the drawer, the
 * engine and the screenshots.
 */
#include "app/desktop/DesktopDriver.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "app/common/ScriptedInput.h"
#include "app/desktop/SceneDrawer.h"
#include "app/desktop/Screenshot.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace desktop {

namespace {
double MsBetween(DesktopDriver::Clock::time_point a, DesktopDriver::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Any other key name counts as return.
SDL_Scancode ScancodeOf(const std::string& key) {
    if (key == "escape") return SDL_SCANCODE_ESCAPE;
    if (key == "backspace") return SDL_SCANCODE_BACKSPACE;
    if (key == "space") return SDL_SCANCODE_SPACE;
    return SDL_SCANCODE_RETURN;
}
}  // namespace

DesktopDriver::DesktopDriver(engine::Engine& engine, GlWindow& window, DriverSettings settings)
    : _engine(engine), _window(window), _settings(std::move(settings)) {
    if (!_settings.script.empty())
        _script = std::make_unique<app::ScriptedInput>(_engine, std::move(_settings.script));
    _drawer = SceneDrawer::Create(_settings.contentDir, _window.IsEs());
    // Needs the drawer made above, since a changed pixel size is passed straight to it; the stored
    // size starts at 0 × 0, so the first real size counts as a change.
    UpdateViewport();
    // The picture is drawn where the engine's frame asks for it: after the late updates, before
    // end-of-frame routines and destroys.
    _renderHook = _engine.AddHook(engine::Phase::Render, [this] { _drawer->Draw(_engine); });
}

// The hook captures this object and uses the drawer, so it goes before the members are destroyed.
DesktopDriver::~DesktopDriver() { _engine.RemoveHook(_renderHook); }

void DesktopDriver::UpdateViewport() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    _window.WindowSize(ww, wh);
    _window.PixelSize(pw, ph);
    _input.SetViewport(ww, wh, pw, ph);
    // The input mapping above is refreshed even when the pixel size is unchanged, because the
    // window size can differ from it; only the resizing is skipped.
    if (pw == _pixelW && ph == _pixelH) return;
    _pixelW = pw;
    _pixelH = ph;
    _engine.SetScreenSize(pw, ph);
    _drawer->Resize(pw, ph);
}

void DesktopDriver::SetPaused(bool paused) {
    // Minimising can bring both a minimised and a focus-lost event; the second changes nothing.
    if (paused == _paused) return;
    _paused = paused;
    // Pointers are cancelled only on the way into a pause, since their releases may not reach this
    // window.
    if (paused) _input.CancelAll(_engine.input());
    _engine.SetFocused(!paused);
    _engine.SetPaused(paused);
    engine::Audio::Mixer().SetAllPaused(paused);
}

void DesktopDriver::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The input handler sees each event first, and what it takes goes no further.
        if (_input.Handle(e, _engine.input())) continue;
        if (e.type == SDL_QUIT) {
            _engine.Quit();
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: UpdateViewport(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                default: break;
            }
        }
    }
}

// Scripted input goes through the window's event queue, so it takes the same path as a real
// mouse and keyboard.
void DesktopDriver::PushScripted(int64_t frame) {
    if (!_script) return;
    // Due appends, so last frame's events must be cleared or they would be sent twice.
    _due.clear();
    _script->Due(frame, _due);
    for (const engine::InputEvent& in : _due) {
        SDL_Event e{};
        if (in.kind == engine::InputEvent::Kind::Key) {
            // A scripted key is a whole tap: press and release are both queued before the same
            // frame.
            for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
                e = SDL_Event{};
                e.type = type;
                e.key.windowID = SDL_GetWindowID(_window.Window());
                e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.scancode = ScancodeOf(in.key);
                e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
                SDL_PushEvent(&e);
            }
            continue;
        }
        // The script's positions are mapped back to window coordinates and rounded, as SDL mouse
        // events carry whole numbers.
        const engine::Vec2 w = _input.ToWindow(in.pos);
        const int x = static_cast<int>(std::lround(w.x)), y = static_cast<int>(std::lround(w.y));
        if (in.kind == engine::InputEvent::Kind::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = SDL_GetWindowID(_window.Window());
            e.motion.which = 0;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.type = in.kind == engine::InputEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = SDL_GetWindowID(_window.Window());
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
}

std::vector<std::string> DesktopDriver::ScriptProblems() const {
    return _script ? _script->Player().Problems() : std::vector<std::string>{};
}

int DesktopDriver::FrameCap() const {
    // A setting of 0 or more wins, 0 meaning no cap. At -1 the engine's target rate applies, or 60
    // if that is not positive.
    if (_settings.fpsCap >= 0) return _settings.fpsCap;
    return _engine.targetFrameRate > 0 ? _engine.targetFrameRate : 60;
}

bool DesktopDriver::TakeShot(const std::string& path, std::string& error) {
    return SavePng(ReadFrame(_pixelW, _pixelH), path, error);
}

bool DesktopDriver::Run(int64_t frames, Clock::time_point started, RunFigures& figures, std::string& error) {
    engine::Random::InitState(_settings.seed);
    Clock::time_point last = Clock::now();
    bool ok = true;
    int64_t ran = 0;
    while (!_engine.QuitRequested() && (frames <= 0 || ran < frames)) {
        // Pushed before polling, so the events for the coming frame are handled ahead of its step.
        PushScripted(_engine.time().frameCount + 1);
        PollEvents();
        // A quit that has just been polled ends the loop without stepping another frame.
        if (_engine.QuitRequested()) break;
        if (_paused) {
            // With a null event SDL waits without removing anything, so the event that ends the
            // pause is still there for PollEvents. The timeout keeps the loop turning at least
            // about every 100 ms.
            SDL_WaitEventTimeout(nullptr, 100);
            last = Clock::now();  // the time away does not reach the game clock
            continue;
        }
        const Clock::time_point frameStart = Clock::now();
        // Caps the step after a stall: a 2 s gap advances the game by 0.25 s. With a fixed step
        // this value is not used.
        const float realDelta = std::min(0.25f, static_cast<float>(MsBetween(last, frameStart) / 1000));
        last = frameStart;

        const int interval = _settings.vsync ? std::max(0, _engine.vSyncCount) : 0;
        // The stored interval starts at -1, which the computed one cannot be, so the first frame
        // sets it; later calls happen only on a change.
        if (interval != _swapInterval) {
            _window.SetSwapInterval(interval);
            _swapInterval = interval;
        }
        _engine.Step(_settings.fixedStep ? _settings.frameTime : realDelta);
        ++ran;
        ++figures.frames;

        const int64_t frame = _engine.time().frameCount;
        // Captured before the swap, because the back buffer's contents are undefined after it. A
        // failed shot makes the result false but the run goes on.
        for (const auto& [at, path] : _settings.screenshotsAt)
            if (at == frame && !TakeShot(path, error)) ok = false;
        // A quit requested during the step also makes this the last frame, so the closing
        // screenshot is not tied to a frame limit.
        const bool lastFrame = _engine.QuitRequested() || (frames > 0 && ran >= frames);
        if (lastFrame && !_settings.screenshot.empty() && !TakeShot(_settings.screenshot, error)) ok = false;
        _window.Swap();

        const Clock::time_point shown = Clock::now();
        // Taken before the cap's sleep, so frame times hold the work and the swap but not the idle
        // wait.
        figures.frameTimes.Add(MsBetween(frameStart, shown));
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, _drawer->DrawCalls());
        // Negative means not yet measured, so only the first picture sets it, even over several
        // runs with the same figures.
        if (figures.firstFrameMs < 0) figures.firstFrameMs = MsBetween(started, shown);
        if (figures.firstMenuMs < 0 && _engine.ActiveScene() && _engine.ActiveScene()->name == "main")
            figures.firstMenuMs = MsBetween(started, shown);

        if (const int cap = FrameCap(); cap > 0) {
            // The deadline counts from the frame's start: at a cap of 50 a frame has 20 ms, so one
            // that took 12 sleeps for about 8.
            const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap));
            if (due > Clock::now()) std::this_thread::sleep_until(due);
        }
    }
    return ok;
}

}  // namespace desktop
