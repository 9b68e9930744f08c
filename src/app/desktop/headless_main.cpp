// The game without a window (builds with KV_DESKTOP=OFF): the start scene at a fixed frame time.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/common/CommandLine.h"
#include "app/common/Game.h"
#include "app/common/Options.h"
#include "app/common/ProgressTrace.h"
#include "app/common/ScriptedInput.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/HeadlessDriver.h"

// Exit codes are 1 for a content error, 2 for an input script that cannot be read, and the
// parser's own code when it returns no options.
int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = app::ReadCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    try {
        auto eng = app::StartGame();
        std::printf("soccer: scene '%s' loaded\n", eng->ActiveScene()->name.c_str());
        app::TraceProgress(*eng, [](const std::string& line) {
            std::printf("soccer: %s\n", line.c_str());
            // Flushing after each line shows progress as it happens, even when the output goes to
            // a pipe or file.
            std::fflush(stdout);
        });
        engine::HeadlessDriver driver(*eng);
        driver.frameTime = options->frameTime;
        driver.seed = options->seed;
        // Declared outside the block below because the script's problems are read after the run.
        // Being declared after the driver and the engine, it is also destroyed before them.
        std::unique_ptr<app::ScriptedInput> script;
        if (!options->inputScript.empty()) {
            std::string error;
            auto lines = app::ReadInputScript(options->inputScript, error);
            if (!lines) {
                std::fprintf(stderr, "soccer: %s\n", error.c_str());
                return 2;
            }
            script = std::make_unique<app::ScriptedInput>(*eng, std::move(*lines));
            script->Attach(driver);
        }
        const int64_t frames = driver.Run(options->frames);
        std::printf("soccer: ran %lld frames, game time %.2f s\n", static_cast<long long>(frames),
                    eng->time().time);
        // Problems met while playing the script are printed but leave the exit code at 0, so a
        // caller has to read the output to notice them.
        if (script)
            for (const std::string& p : script->Player().Problems()) std::printf("soccer: %s\n", p.c_str());
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "soccer: content error: %s\n", e.what());
        return 1;
    }
    return 0;
}
