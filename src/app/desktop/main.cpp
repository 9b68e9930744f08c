// The game: in a window with sound by default, or headless (no window, no sound, a fixed frame
// time) for tests and tools.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "app/common/CommandLine.h"
#include "app/common/Game.h"
#include "app/common/Options.h"
#include "app/common/ProgressTrace.h"
#include "app/common/ScriptedInput.h"
#include "app/desktop/AudioBackend.h"
#include "app/desktop/ContentSprites.h"
#include "app/desktop/DesktopDriver.h"
#include "app/desktop/GlWindow.h"
#include "platform/audio/Audio.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/Resources.h"

namespace {

// An empty path counts as success and leaves `out` as it was, so a run without a script goes on
// with an empty list. On failure the reason is already printed, and main only has to return 2.
bool ReadScript(const std::string& path, std::vector<app::ScriptLine>& out) {
    if (path.empty()) return true;
    std::string error;
    auto lines = app::ReadInputScript(path, error);
    if (!lines) {
        std::fprintf(stderr, "soccer: %s\n", error.c_str());
        return false;
    }
    out = std::move(*lines);
    return true;
}

// Needs an engine whose scene is loaded, as it reads the active scene's name at once; both run
// functions call it right after StartGame.
void Trace(engine::Engine& eng) {
    std::printf("soccer: scene '%s' loaded\n", eng.ActiveScene()->name.c_str());
    app::TraceProgress(eng, [](const std::string& line) {
        std::printf("soccer: %s\n", line.c_str());
        std::fflush(stdout);
    });
}

// Plays the game without opening a window or setting a mixer. The script is attached even when it
// has no lines, and its problems do not change the result of 0.
int RunHeadless(const app::Options& options, std::vector<app::ScriptLine> input) {
    auto eng = app::StartGame();
    Trace(*eng);
    engine::HeadlessDriver driver(*eng);
    driver.frameTime = options.frameTime;
    driver.seed = options.seed;
    app::ScriptedInput script(*eng, std::move(input));
    script.Attach(driver);
    const int64_t frames = driver.Run(options.frames);
    std::printf("soccer: ran %lld frames, game time %.2f s\n", static_cast<long long>(frames), eng->time().time);
    for (const std::string& p : script.Player().Problems()) std::printf("soccer: %s\n", p.c_str());
    return 0;
}

// Sets up the window, then sound and sprites, then the game, and takes them down in the reverse
// order. `started` is read at the top of main, so the reported times include reading the command
// line and the script. It returns 1 if the window, the mixer or a screenshot fails.
int RunWindow(const app::Options& options, std::vector<app::ScriptLine> input,
              desktop::DesktopDriver::Clock::time_point started) {
    desktop::GlWindow window;
    std::string error;
    if (!window.Open("Soccer Swipe", options.width, options.height, error)) {
        std::fprintf(stderr, "soccer: %s (try --headless)\n", error.c_str());
        return 1;
    }
    const auto windowOpen = desktop::DesktopDriver::Clock::now();
    desktop::ChosenMixer audio = desktop::ChooseMixer(options.audio);
    // Without a mixer the description holds the reason, so it is printed as the error.
    if (!audio.mixer) {
        std::fprintf(stderr, "soccer: %s\n", audio.description.c_str());
        return 1;
    }
    std::printf("soccer: video: %s, %s\n", SDL_GetCurrentVideoDriver(), window.Description().c_str());
    std::printf("soccer: audio: %s\n", audio.description.c_str());
    // The mixer and the sprite registry are set before StartGame, so both are in place for
    // whatever the game loads.
    engine::Audio::SetMixer(std::move(audio.mixer));
    engine::ui::Sprites::SetRegistry(desktop::LoadContentSprites(engine::Resources::ContentDir()));

    // These outlive the block below, because the timings are printed after the driver and the
    // engine are gone.
    desktop::RunFigures figures;
    bool shotsOk = true;
    auto gameLoaded = windowOpen;
    {
        // The engine and the driver live only inside this block, so both are destroyed before the
        // mixer is removed and before the window goes.
        auto eng = app::StartGame();
        gameLoaded = desktop::DesktopDriver::Clock::now();
        Trace(*eng);
        desktop::DriverSettings settings;
        settings.frameTime = options.frameTime;
        // A script counts frames, so it replays the same only on a clock that steps by frames.
        settings.fixedStep = options.frameTimeSet || !input.empty();
        settings.seed = options.seed;
        settings.fpsCap = options.fpsCap;
        settings.vsync = options.vsync;
        // Must stay below the fixedStep line, which asks whether `input` is empty; once moved
        // from, the list can no longer answer that.
        settings.script = std::move(input);
        settings.screenshotsAt = options.screenshotsAt;
        settings.screenshot = options.screenshot;
        settings.contentDir = engine::Resources::ContentDir();
        desktop::DesktopDriver driver(*eng, window, std::move(settings));
        // A failed screenshot is only remembered here, with its reason in `error`, so that the
        // figures and timings still get printed before the function returns 1.
        shotsOk = driver.Run(options.frames, started, figures, error);
        std::printf("soccer: ran %lld frames, game time %.2f s\n", static_cast<long long>(figures.frames),
                    eng->time().time);
        for (const std::string& p : driver.ScriptProblems()) std::printf("soccer: %s\n", p.c_str());
    }
    engine::Audio::SetMixer(nullptr);  // the device closes after the last sound source is gone

    if (options.timings) {
        std::printf("soccer: frame time: average %.2f ms, 99th percentile %.2f ms over %zu frames (at most %d draw calls)\n",
                    figures.frameTimes.Average(), figures.frameTimes.Percentile(0.99), figures.frameTimes.Count(),
                    figures.mostDrawCalls);
        // Milliseconds from program start to `t`, so the times are running totals: a window open
        // at 200 and a game loaded at 900 mean that loading took up to 700.
        const auto ms = [&](desktop::DesktopDriver::Clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t - started).count();
        };
        std::printf("soccer: window open %.0f ms, game loaded %.0f ms, first frame shown %.0f ms, first main menu "
                    "frame %.0f ms after start\n",
                    ms(windowOpen), ms(gameLoaded), figures.firstFrameMs, figures.firstMenuMs);
    }
    if (!shotsOk) {
        std::fprintf(stderr, "soccer: screenshot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, so that the startup times cover the whole run of main.
    const auto started = desktop::DesktopDriver::Clock::now();
    int exitCode = 0;
    const auto options = app::ReadCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    std::vector<app::ScriptLine> input;
    if (!ReadScript(options->inputScript, input)) return 2;
    int rc = 0;
    try {
        rc = options->headless ? RunHeadless(*options, std::move(input)) : RunWindow(*options, std::move(input), started);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "soccer: content error: %s\n", e.what());
        // The exception skipped the mixer reset in RunWindow, so it is done here. Unwinding has
        // already destroyed the engine, which keeps the same order as a normal exit.
        engine::Audio::SetMixer(nullptr);
        rc = 1;
    } catch (const std::exception& e) {
        // The renderer refuses a context its shaders do not build on.
        std::fprintf(stderr, "soccer: %s\n", e.what());
        engine::Audio::SetMixer(nullptr);
        rc = 1;
    }
    // Comes after the run functions have returned or unwound, so the window object is gone before
    // SDL shuts down.
    SDL_Quit();
    return rc;
}
