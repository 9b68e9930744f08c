// soccer-sim: free-kick and dribble matches played headless through the game's own scenes and graphs.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/common/Game.h"
#include "app/common/Options.h"
#include "app/sim/BalanceSummary.h"
#include "app/sim/DribbleReport.h"
#include "app/sim/DribbleSim.h"
#include "app/sim/MatchSim.h"
#include "app/sim/SimReport.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/FileUtil.h"

namespace fs = std::filesystem;

namespace {

// A profile of its own for each match unless the caller names a data directory: a run never
// touches the player's real save.
class ScratchDir {
  public:
    // The process id keeps runs going on at the same time apart, and the counter keeps the
    // directories of one run apart: process 4242 makes soccer-sim-4242-0, then soccer-sim-4242-1.
    ScratchDir() {
        static int n = 0;
        _path = fs::temp_directory_path() / ("soccer-sim-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::create_directories(_path);
    }
    ~ScratchDir() {
        // With an error code, a failed removal leaves the directory behind; the throwing form
        // would end the program from inside a destructor.
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    std::string Path() const { return _path.string(); }

  private:
    fs::path _path;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "soccer-sim: %s\n", message.c_str());
    return 2;
}

}  // namespace

// Exits with 2 when the options or the script can't be used, and with 1 on a content error or when
// a single match doesn't finish and get back to the main screen. A batch that runs through exits
// with 0 however its matches ended.
int main(int argc, char** argv) {
    std::string error;
    auto options = sim::ParseSimOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "soccer-sim: %s\n%s", error.c_str(), sim::SimUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", sim::SimUsage().c_str());
        return 0;
    }
    app::Options appOptions;
    appOptions.dataDir = options->dataDir;
    appOptions.contentDir = options->contentDir;
    if (!app::ApplyOptions(appOptions, error)) return Fail(error);

    // Holds what all matches have in common; the data directory, style and skill are filled in
    // before each play, and a batch also moves the seed.
    sim::MatchSetup setup;
    setup.seed = options->seed;
    setup.player = options->player;
    setup.league = options->league;
    setup.frameTime = options->frameTime;
    if (options->player == sim::PlayerKind::Script) {
        auto lines = app::ReadInputScript(options->scriptPath, error);
        if (!lines) return Fail(error);
        setup.script = std::move(*lines);
    }

    try {
        // No match count means one match with a full report. It takes the first style and the
        // first skill, so both lists must hold at least one entry.
        if (options->matches == 0) {
            std::optional<ScratchDir> scratch;
            if (options->dataDir.empty()) scratch.emplace();
            setup.dataDir = scratch ? scratch->Path() : options->dataDir;
            setup.style = options->styles.front();
            setup.skill = options->skills.front();
            if (options->mode == KvGameMode::Dribble) {
                const sim::DribbleRecord match = sim::PlayDribble(setup);
                if (options->json) std::printf("%s\n", sim::DribbleJsonReport(match).dump(2).c_str());
                else std::printf("%s", sim::DribbleTextReport(match).c_str());
                return match.finished && match.backToMain ? 0 : 1;
            }
            const sim::MatchRecord match = sim::PlayMatch(setup);
            if (options->json) std::printf("%s\n", sim::JsonReport(match).dump(2).c_str());
            else std::printf("%s", sim::TextReport(match).c_str());
            return match.finished && match.backToMain ? 0 : 1;
        }
        sim::BalanceSummary summary;
        for (KvGameStyle style : options->styles) {
            for (float skill : options->skills) {
                for (int i = 0; i < options->matches; ++i) {
                    // Made anew for each match, so nothing saved by one match reaches the next.
                    // With a directory named by the caller, all matches share it.
                    std::optional<ScratchDir> scratch;
                    if (options->dataDir.empty()) scratch.emplace();
                    setup.dataDir = scratch ? scratch->Path() : options->dataDir;
                    setup.style = style;
                    setup.skill = skill;
                    // The seeds start over for each style and skill, so every pairing meets the
                    // same series: base 100 with 3 matches gives 100, 101 and 102 each time.
                    setup.seed = options->seed + static_cast<uint32_t>(i);
                    summary.Add(sim::PlayMatch(setup));
                }
            }
        }
        if (options->json) std::printf("%s\n", summary.Json().dump(2).c_str());
        else std::printf("%s", summary.Text().c_str());
    } catch (const engine::ContentError& e) {
        // The batch summary is printed only after the last match, so an error here loses the
        // results gathered so far.
        std::fprintf(stderr, "soccer-sim: content error: %s\n", e.what());
        return 1;
    }
    return 0;
}
