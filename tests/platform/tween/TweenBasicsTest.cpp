/*
 * Covers single tweens: the kinds of value they move, how start, end and duration are found,
 * eases, snapping, and the choice between game time and real time. A test creates a tween on a
 * local variable, steps the clock and reads the variable back. The tween writes through the
 * pointer or setter it was given, so that variable has to outlive the steps. Where no ease is set,
 * OutQuad applies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "TweenFixture.h"

namespace tween {
namespace {

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

TEST_F(TweenTest, ValueThroughGetterAndSetterFollowsTheEase) {
    float x = 2.f;
    manager.To([&] { return x; }, [&](float v) { x = v; }, 6.f, 1.f).SetEase(Ease::InQuad);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 3.f);  // 2 + 4 * 0.25
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 6.f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    float a = 0.f, b = 0.f;
    // The ease is taken when the tween is created, so the later change of default does not reach
    // a: it shows 1 - 0.5 * 0.5 = 0.75, while b shows 0.5.
    manager.To(&a, 1.f, 1.f);
    manager.SetDefaultEase(Ease::Linear);
    manager.To(&b, 1.f, 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, EveryValueKindInterpolates) {
    manager.SetDefaultEase(Ease::Linear);
    double d = 0.0;
    int i = 0;
    int64_t big = 0;
    Vec2 v2(0.f);
    Vec3 v3(0.f);
    Vec4 v4(0.f);
    Color c = Color::Black();
    manager.To(&d, 1.0, 1.f);
    manager.To(&i, 10, 1.f);
    // The end and the value at a quarter are both beyond 32 bits, so a detour through int would
    // show.
    manager.To(&big, int64_t{10000000000}, 1.f);
    manager.To(&v2, Vec2(2.f, -2.f), 1.f);
    manager.To(&v3, Vec3(1.f, 2.f, 3.f), 1.f);
    manager.To(&v4, Vec4(4.f), 1.f);
    manager.To(&c, Color(1.f, 0.5f, 0.f, 0.f), 1.f);
    Step(0.25f);
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_EQ(i, 3);  // 2.5 rounds away from zero
    EXPECT_EQ(big, 2500000000);
    EXPECT_EQ(v2, Vec2(0.5f, -0.5f));
    EXPECT_EQ(v3, Vec3(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(v4, Vec4(1.f));
    // Alpha falls from the 1 of opaque black to 0, hence 0.75 after a quarter.
    EXPECT_EQ(c, Color(0.25f, 0.125f, 0.f, 0.75f));
}

TEST_F(TweenTest, IntegerCountShowsEveryStepAndLandsOnTheEnd) {
    std::vector<int> shown;
    manager.FromTo<int>([&](int v) { shown.push_back(v); }, 0, 4, 1.f).SetEase(Ease::Linear);
    Step(0.25f, 4);
    // The setter first runs in the first step, so the start value 0 is not in the list.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TweenTest, RotationTurnsTheShortWayAtEvenSpeed) {
    Quat q(1.f, 0.f, 0.f, 0.f);
    const Vec3 up(0.f, 1.f, 0.f);
    // 270° one way is 90° the other.
    manager.To(&q, glm::angleAxis(glm::radians(270.f), up), 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    const Vec3 forward = q * Vec3(0.f, 0.f, 1.f);
    // The angle of the turned forward vector around the up axis: half of the short way, -90°.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), -45.f, 1e-3f);
    Step(0.5f);
    // q and -q are the same rotation, so only the size of the dot product counts.
    EXPECT_NEAR(std::fabs(glm::dot(q, glm::angleAxis(glm::radians(-90.f), up))), 1.f, 1e-6f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float x = 3.f;
    Quat q = glm::angleAxis(glm::radians(30.f), Vec3(0, 1, 0));
    manager.To(&x, 2.f, 1.f).SetRelative();
    manager.To(&q, glm::angleAxis(glm::radians(60.f), Vec3(0, 1, 0)), 1.f).SetRelative();
    Step(1.f);
    EXPECT_FLOAT_EQ(x, 5.f);
    // The relative turn is added to the starting one: 30° + 60°.
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 90.f, 1e-3f);
}

TEST_F(TweenTest, FromShowsTheFromValueAtOnceAndEndsAtTheCurrentOne) {
    float x = 3.f, y = 3.f;
    manager.To(&x, 10.f, 1.f).SetEase(Ease::Linear).From();
    // With true the from value is an offset: y starts at 3 + 2 = 5 and returns to 3, whereas x
    // starts at 10 itself.
    manager.To(&y, 2.f, 1.f).SetEase(Ease::Linear).From(true);
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_FLOAT_EQ(y, 5.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 6.5f);
    EXPECT_FLOAT_EQ(y, 4.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 3.f);
    EXPECT_FLOAT_EQ(y, 3.f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    float x = 0.f;
    manager.To(&x, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Log("start"));
    Step(0.25f);
    EXPECT_TRUE(log.empty());
    x = 4.f;     // changed while waiting: the tween starts from here
    Step(0.5f);  // 0.25 s past the delay
    EXPECT_EQ(log, Strings{"start"});
    // 4 + (10 - 4) * 0.25. A start value read at creation would give 2.5.
    EXPECT_FLOAT_EQ(x, 5.5f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_EQ(log, Strings{"start"});
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    float x = 0.f;
    Vec3 p(0.f);
    // With SetSpeedBased the last argument is units per second: a distance of 10 at speed 5 takes
    // 2 s, whatever the direction. For p the distance is the vector's length, 5, so speed 10 takes
    // 0.5 s.
    Tween a = manager.To(&x, -10.f, 5.f).SetSpeedBased().SetEase(Ease::Linear);
    Tween b = manager.To(&p, Vec3(3.f, 4.f, 0.f), 10.f).SetSpeedBased().SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_FLOAT_EQ(a.Duration(), 2.f);
    EXPECT_FLOAT_EQ(b.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(x, -1.25f);
    Step(0.25f);
    EXPECT_EQ(p, Vec3(3.f, 4.f, 0.f));
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, SnappingRoundsEveryValue) {
    Vec3 p(0.f);
    manager.To(&p, Vec3(10.f, -10.f, 1.f), 1.f).SetEase(Ease::Linear).SetSnapping();
    Step(0.26f);
    // The raw values are 2.6, -2.6 and 0.26; each component is rounded by itself.
    EXPECT_EQ(p, Vec3(3.f, -3.f, 0.f));
}

TEST_F(TweenTest, CustomEasesFromCurveAndFunction) {
    float a = 0.f, b = 0.f;
    manager.To(&a, 10.f, 1.f).SetEase(EaseCurve({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 1.f}}));
    manager.To(&b, 10.f, 1.f).SetEase([](float t) { return t * t * t; });
    Step(0.25f);
    // A quarter of the way the curve is halfway up its first stretch, at 0.5, and the cubic
    // function gives 1/64.
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_FLOAT_EQ(b, 10.f / 64.f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheFirstFrame) {
    float x = 0.f;
    // Endless loops of no length would never finish, so the tween must complete once and end
    // despite SetLoops(-1).
    manager.To(&x, 7.f, 0.f).OnComplete(Log("done")).SetLoops(-1);
    Step(0.01f);
    EXPECT_FLOAT_EQ(x, 7.f);
    EXPECT_EQ(log, Strings{"done"});
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZero) {
    float game = 0.f, real = 0.f, fast = 0.f;
    manager.To(&game, 1.f, 1.f).SetEase(Ease::Linear);
    manager.To(&real, 1.f, 1.f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    manager.To(&fast, 1.f, 1.f).SetEase(Ease::Linear).SetTimeScale(2.f);
    // The first argument is game time and the second real time, so only the tween that ignores the
    // time scale moves here. The tween's own factor of 2 multiplies game time, and twice zero is
    // still zero.
    manager.Update(0.f, 0.25f);
    EXPECT_FLOAT_EQ(game, 0.f);
    EXPECT_FLOAT_EQ(real, 0.25f);
    EXPECT_FLOAT_EQ(fast, 0.f);
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsTime) {
    manager.DelayedCall(0.5f, Log("called"));
    Step(0.25f);
    EXPECT_TRUE(log.empty());
    // Goes two steps beyond the call at 0.5 s to show that it does not repeat.
    Step(0.25f, 3);
    EXPECT_EQ(log, Strings{"called"});
}

}  // namespace
}  // namespace tween
