// One fixed physics step of a free kick: a ball with swept collision among ~40 static colliders
// (ground, goal frame, net walls, advertising boards, wall players' shapes) and 5 kinematic boxes.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::Vec3;

// Creates an object at `p`; the caller adds the collider and body it needs.
engine::GameObject* Place(const char* name, const Vec3& p) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(p);
    return go;
}

void BM_FixedStepBallAmongStaticsAndKinematics(benchmark::State& state) {
    engine::Engine e;
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where a ball of radius 0.11
    // centred at 0.11 just touches it.
    Place("Ground", {0, -0.5f, 0})->AddComponent<physics::BoxCollider>()->size = {60, 1, 60};
    for (int i = 0; i < 39; ++i) {
        // 39 colliders one unit apart, from x = -19 to 19, at three heights and five depths (z =
        // 12 to 16), across the ball's way.
        const float x = -19.f + i;
        auto* go = Place("Static", {x, 0.5f + (i % 3), 12.f + (i % 5)});
        if (i % 3 == 0) {
            go->AddComponent<physics::CapsuleCollider>()->height = 1.8f;
        } else {
            auto* box = go->AddComponent<physics::BoxCollider>();
            box->size = {0.12f + 0.1f * (i % 4), 1.5f, 0.5f};
            // Capsules take every third index, so only the boxes 7, 14, 28 and 35 become triggers.
            box->isTrigger = i % 7 == 0;
        }
    }
    std::vector<physics::Rigidbody*> movers;
    for (int i = 0; i < 5; ++i) {
        auto* go = Place("Keeper", {-4.f + 2.f * i, 1, 9});
        go->AddComponent<physics::BoxCollider>()->size = {0.6f, 1.8f, 0.4f};
        auto* kin = go->AddComponent<physics::Rigidbody>();
        kin->isKinematic = true;
        movers.push_back(kin);
    }
    auto* ballGo = Place("Ball", {0, 0.11f, 0});
    ballGo->AddComponent<physics::SphereCollider>()->radius = 0.11f;
    auto* ball = ballGo->AddComponent<physics::Rigidbody>();
    ball->mass = 0.45f;
    ball->collisionDetection = physics::CollisionDetection::Continuous;

    int step = 0;
    for (auto _ : state) {
        // 100 steps of 0.02 s make a kick of 2 s. Without a new kick the later steps would time a
        // ball that had already left or settled.
        if (step % 100 == 0) {
            // A new kick from the spot, and the keepers change direction.
            ballGo->transform()->SetPosition({0, 0.11f, 0});
            // `step` is a multiple of 100 here, so the sideways speed goes through -3, -1 and 1
            // and then repeats.
            ball->SetVelocity({(step % 300) * 0.02f - 3.f, 6, 25});
            // Speeds run from 1 to 5, leftwards in even kicks and rightwards in odd ones, so the
            // boxes go back and forth.
            for (size_t i = 0; i < movers.size(); ++i)
                movers[i]->SetVelocity({(step / 100 % 2 ? 1.f : -1.f) * (1.f + i), 0, 0});
        }
        ++step;
        e.Step(0.02f);
        benchmark::DoNotOptimize(ballGo->transform()->Position());
    }
}
BENCHMARK(BM_FixedStepBallAmongStaticsAndKinematics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
