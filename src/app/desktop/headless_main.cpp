// The game without a window (builds with KV_DESKTOP=OFF): the start scene at a fixed frame time.
#include <cstdio>
#include <exception>

#include "app/common/Game.h"
#include "app/common/Options.h"
#include "app/common/ProgressTrace.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/HeadlessDriver.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "soccer: %s\n%s", error.c_str(), app::Usage("soccer").c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage("soccer").c_str());
        return 0;
    }
    if (options->version) {
        std::printf("soccer %s\n", app::kVersion);
        return 0;
    }
    if (!app::ApplyOptions(*options, error)) {
        std::fprintf(stderr, "soccer: %s\n", error.c_str());
        return 2;
    }
    try {
        auto eng = app::StartGame();
        std::printf("soccer: scene '%s' loaded\n", eng->ActiveScene()->name.c_str());
        app::TraceProgress(*eng, [](const std::string& line) {
            std::printf("soccer: %s\n", line.c_str());
            std::fflush(stdout);
        });
        engine::HeadlessDriver driver(*eng);
        driver.frameTime = options->frameTime;
        driver.seed = options->seed;
        if (!options->inputScript.empty()) {
            auto text = engine::FileUtil::ReadAll(options->inputScript);
            if (!text) {
                std::fprintf(stderr, "soccer: cannot read input script '%s'\n", options->inputScript.c_str());
                return 2;
            }
            auto events = engine::ParseInputScript(*text, error);
            if (!events) {
                std::fprintf(stderr, "soccer: %s: %s\n", options->inputScript.c_str(), error.c_str());
                return 2;
            }
            driver.input = std::move(*events);
        }
        const int64_t frames = driver.Run(options->frames);
        std::printf("soccer: ran %lld frames, game time %.2f s\n", static_cast<long long>(frames),
                    eng->time().time);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "soccer: content error: %s\n", e.what());
        return 1;
    }
    return 0;
}
