// The same scene stepped the same way must end in the same state, bit for bit: tweens, routines,
// random draws and the fixed step together.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/tween/EngineTweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Mixes the things whose order could vary: a routine that draws random waits and directions, a
// fixed step that moves by the current velocity, and children with their own tweens and delayed
// destruction. One draw out of turn shifts the random numbers of everything after it.
struct Wanderer : Component {
    int spawned = 0;
    Vec3 velocity{0};
    void Start() override { StartRoutine(Wander()); }
    void FixedUpdate() override { transform()->Translate(velocity * Time::FixedDeltaTime(), Space::World); }
    Routine Wander() {
        while (true) {
            co_await WaitForSeconds{Random::Range(0.05f, 0.4f)};
            velocity = Random::InsideUnitSphere() * 3.f;
            // The draw stands first, so it is made even when 20 children have been spawned.
            // Swapping the two conditions would change the random sequence.
            if (Random::Range(0, 4) == 0 && spawned < 20) {
                auto* child = GameObject::Create("spark");
                child->transform()->SetParent(transform(), false);
                tween::ShakePosition(child, 0.5f, Random::Range(0.1f, 1.f));
                Engine::Current().Destroy(child, Random::Range(0.2f, 1.f));
                ++spawned;
            }
            co_await NextFrame{};
        }
    }
};

// Xor, then multiply, byte by byte, so the order of the bytes counts too. It works on raw memory:
// a difference in the last bit of a float, or between 0 and -0, changes the result.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t RunScene(uint32_t seed) {
    Engine eng;
    // Must come before the first draw below, or the run would depend on whatever state the
    // generator was in.
    Random::InitState(seed);
    for (int i = 0; i < 20; ++i) {
        std::string name = "w";
        name += std::to_string(i);
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Random::InsideUnitSphere() * 10.f);
        go->AddComponent<Wanderer>();
        tween::Rotate(go, {0, Random::Range(0.f, 360.f), 0}, Random::Range(0.5f, 2.f))
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetEase(tween::Ease::InOutSine);
        tween::Scale(go, Vec3(Random::Range(0.5f, 2.f)), 1.f).SetLoops(-1, tween::LoopType::Restart);
    }
    // Uneven frame times, also drawn from the seed.
    uint32_t frameSeed = seed * 7919u + 1;
    for (int f = 0; f < 1000; ++f) {
        // Has its own generator, so frame times use up no draws from Random; the unsigned
        // arithmetic wraps by definition. The top byte, 0 to 255, is scaled to a frame of 0.008 to
        // 0.038 s.
        frameSeed = frameSeed * 1664525u + 1013904223u;
        eng.Step(0.008f + static_cast<float>(frameSeed >> 24) / 255.f * 0.03f);
    }
    uint64_t h = 1469598103934665603ull;
    for (auto* go : eng.AllObjects()) {
        const Vec3 p = go->transform()->Position(), s = go->transform()->LocalScale();
        const Quat q = go->transform()->Rotation();
        h = Mix(h, &p, sizeof p);
        h = Mix(h, &s, sizeof s);
        h = Mix(h, &q, sizeof q);
        h = Mix(h, go->Name().data(), go->Name().size());
    }
    // Catches a run that made an extra draw without any visible effect on the objects yet.
    const auto state = Random::GetState();
    h = Mix(h, &state, sizeof state);
    const size_t objects = eng.ObjectCount();
    return Mix(h, &objects, sizeof objects);
}

TEST(Determinism, SameSeedSameStateAfterAThousandFrames) {
    const uint64_t a = RunScene(1234);
    const uint64_t b = RunScene(1234);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, RunScene(4321)) << "the hash does depend on the run";
}

}  // namespace
