// One engine frame with many active objects, each with a component that updates every frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/tween/EngineTweens.h"

namespace {

// Turns its object about the y axis, so each object costs one component call and one transform
// write a frame. The angle is kept here and written as an absolute value; it isn't read back from
// the transform.
struct Spin : engine::Component {
    float angle = 0;
    void Update() override {
        // 90 degrees a second: a step of 1/60 s adds 1.5 degrees.
        angle += 90.f * engine::Time::DeltaTime();
        transform()->SetLocalEulerAngles({0, angle, 0});
    }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::Engine eng;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("o")->AddComponent<Spin>();
    // One step before timing, so that first-frame work for the new objects stays out of the
    // figure.
    eng.Step(1.f / 60);
    for (auto _ : state) eng.Step(1.f / 60);
    state.counters["objects"] = n;
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame with 1,000 endless tweens moving, turning and scaling objects.
void BM_FrameWithTweens(benchmark::State& state) {
    engine::Engine eng;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::Create("t");
        const float f = static_cast<float>(i % 3);
        // The three kinds are dealt out in turn: 1,000 tweens give 334 moves, 333 turns and 333
        // scalings. Endless loops keep the load the same however many frames are timed.
        if (i % 3 == 0) tween::Move(go, {f, 1, 0}, 1.f).SetLoops(-1, tween::LoopType::Yoyo);
        else if (i % 3 == 1) tween::Rotate(go, {0, 90, 0}, 1.f).SetLoops(-1, tween::LoopType::Restart);
        else tween::Scale(go, {2, 2, 2}, 1.f).SetLoops(-1, tween::LoopType::Yoyo);
    }
    eng.Step(1.f / 60);
    for (auto _ : state) eng.Step(1.f / 60);
    state.counters["tweens"] = n;
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
