// One whole single free-kick match, 60 seconds of play at 60 frames a second, played by the
// simulator's bot through the real scenes, graphs, physics and components: the CPU time of the
// match from its set-up to the result screen (CPU time of the process), start-up left out.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/sim/MatchSim.h"

namespace {


void BM_SingleFreekickMatch(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bench-freekick-match";
    int64_t frames = 0;
    int kicks = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        sim::MatchSetup setup;
        setup.style = KvGameStyle::Single;
        setup.seed = 7;
        setup.skill = 0.7f;
        setup.dataDir = dir.string();
        const sim::MatchRecord m = sim::PlayMatch(setup);
        state.SetIterationTime(m.matchCpuSeconds);
        frames = m.frames;
        kicks = static_cast<int>(m.kicks.size());
        if (!m.finished) state.SkipWithError("the match did not finish");
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["kicks"] = kicks;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SingleFreekickMatch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
