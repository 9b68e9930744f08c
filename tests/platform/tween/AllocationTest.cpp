// Running tweens must not allocate: a frame with hundreds of them would otherwise hit the heap
// hundreds of times. Counts every operator new made while a frame is being updated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TweenFixture.h"

// The replacements below pair operator new with malloc and operator delete with free on purpose;
// g++ cannot see that pairing once it inlines them and warns on every delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

bool g_counting = false;
long g_allocations = 0;

}  // namespace

namespace {

void* Allocate(std::size_t size) noexcept {
    if (g_counting) ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every unaligned form is replaced, so that memory from one form never reaches another's delete.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace tween {
namespace {

using engine::Quat;
using engine::Vec3;

TEST_F(TweenTest, RunningTweensDoNotAllocate) {
    std::vector<Vec3> positions(50, Vec3(0.f));
    std::vector<float> numbers(50, 0.f);
    Quat turn(1, 0, 0, 0);
    int ticks = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        manager.To(&positions[i], Vec3(1.f), 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        manager.To(&numbers[i], 5.f, 0.2f).SetLoops(-1, LoopType::Incremental).OnStepComplete([&] {
            ++ticks;
        });
    }
    manager.To(&turn, Quat(0, 0, 1, 0), 0.5f).SetLoops(-1);
    Vec3 walker(0.f), shaken(0.f);
    manager
        .Path([&] { return walker; }, [&](const Vec3& p) { walker = p; }, {{1, 0, 0}, {1, 1, 0}, {0, 2, 0}},
              0.7f)
        .SetLoops(-1, LoopType::Yoyo);
    manager.Shake([&] { return shaken; }, [&](const Vec3& p) { shaken = p; }, 0.5f, 1.f).SetLoops(-1);
    float a = 0.f, b = 0.f;
    Sequence seq = manager.CreateSequence();
    seq.Append(manager.To(&a, 1.f, 0.2f))
        .Join(manager.To(&b, 1.f, 0.1f))
        .AppendCallback([&] { ++ticks; })
        .AppendInterval(0.1f)
        .SetLoops(-1, LoopType::Yoyo);
    Step(0.016f);  // everything has started

    g_allocations = 0;
    g_counting = true;
    Step(0.016f, 200);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(ticks, 100);
}

}  // namespace
}  // namespace tween
