// One frame of 1,000 running Vec3 tweens: the budget is well under 0.1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::Vec3;

void BM_Update1000Vec3Tweens(benchmark::State& state) {
    tween::TweenManager manager;
    std::vector<Vec3> positions(1000, Vec3(0.f));
    for (size_t i = 0; i < positions.size(); ++i) {
        Vec3* p = &positions[i];
        // Endless yoyo loops so that every tween is still running however long the benchmark lasts.
        manager
            .To([p] { return *p; }, [p](const Vec3& v) { *p = v; }, Vec3(1.f + i, 2.f, 3.f), 1.f + 0.001f * i)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.f / 60.f, 1.f / 60.f);
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(positions.size()));
}
BENCHMARK(BM_Update1000Vec3Tweens)->Unit(benchmark::kMicrosecond);

// The same tweens grouped into 100 sequences of 10, as screens build them.
void BM_Update100SequencesOf10(benchmark::State& state) {
    tween::TweenManager manager;
    std::vector<Vec3> positions(1000, Vec3(0.f));
    for (size_t s = 0; s < 100; ++s) {
        tween::Sequence seq = manager.CreateSequence();
        for (size_t k = 0; k < 10; ++k) {
            Vec3* p = &positions[s * 10 + k];
            seq.Join(manager.To([p] { return *p; }, [p](const Vec3& v) { *p = v; }, Vec3(1.f), 1.f));
        }
        seq.SetLoops(-1, tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.f / 60.f, 1.f / 60.f);
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(positions.size()));
}
BENCHMARK(BM_Update100SequencesOf10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
