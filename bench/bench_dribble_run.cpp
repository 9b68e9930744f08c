// Sixty seconds of a versus dribble run at 60 frames a second through the real dribble scene,
// graphs, physics and components, steered by the simulator's tap bot, and the scene's size once a
// second. The bot plays the run once with its taps recorded; the figure is the CPU time of the same
// run played again from the recording, read once at its start and once at its end (reading the
// process clock around every frame cost about a microsecond a frame). So it holds the engine's
// steps and the simulator's light feeding and record keeping between them, without the bot's
// thinking, the start-up or the once-a-second counting; a run that does not repeat is an error. The tiles go round their ring and the blocks come from the pool and
// go back to it, so the objects in play stay within a band however long the run, and the whole
// scene grows only while the pool makes its first instances.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/sim/DribbleSim.h"

namespace {

void BM_DribbleRun60s(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bench-dribble-run";
    sim::RunTiming last;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        sim::MatchSetup setup;
        setup.style = KvGameStyle::Vs;
        setup.seed = 6;
        setup.skill = 1;
        setup.dataDir = dir.string();
        last = sim::TimeDribbleRun(setup, 60);
        state.SetIterationTime(last.stepCpuSeconds);
        if (last.ranOut) state.SkipWithError("the run ended before 60 seconds");
        if (last.diverged) state.SkipWithError("the replayed run differs from the recorded one");
    }
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["rows"] = last.rows;
    if (!last.samples.empty()) {
        int lo = last.samples.front().objects, hi = lo, pooled = 0, blocks = 0;
        int activeLo = last.samples.front().activeObjects, activeHi = activeLo;
        for (const sim::RunSample& s : last.samples) {
            lo = std::min(lo, s.objects);
            hi = std::max(hi, s.objects);
            activeLo = std::min(activeLo, s.activeObjects);
            activeHi = std::max(activeHi, s.activeObjects);
            pooled = std::max(pooled, s.pooledBlocks);
            blocks = std::max(blocks, s.liveBlocks);
        }
        state.counters["objects_min"] = lo;
        state.counters["objects_max"] = hi;
        state.counters["active_min"] = activeLo;
        state.counters["active_max"] = activeHi;
        state.counters["tiles"] = last.samples.back().tiles;
        state.counters["blocks_out_max"] = blocks;
        state.counters["block_instances"] = pooled;
        // The count at each ten seconds of the run.
        std::string line = "objects (active) at 10 s steps:";
        for (size_t i = 9; i < last.samples.size(); i += 10) {
            line.push_back(' ');
            line.append(std::to_string(last.samples[i].objects));
            line.append(" (");
            line.append(std::to_string(last.samples[i].activeObjects));
            line.push_back(')');
        }
        state.SetLabel(line);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DribbleRun60s)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
