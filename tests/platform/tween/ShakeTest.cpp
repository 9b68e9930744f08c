/*
 * Plays shakes and punches and checks the shape of the motion, since the exact path of a shake
 * depends on the random seed. RecordShake seeds the generator, runs one shake to its end and
 * returns the values written; LargestOffset then measures how far a range of those frames strays
 * from rest. Other checks call ShakeOffsets and PunchOffsets directly, with no manager involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenFixture.h"
#include "platform/engine/Random.h"
#include "platform/tween/Vibration.h"

namespace tween {
namespace {

using engine::Vec3;

// Positions of a shake of the camera anchor at 60 frames a second, from rest at `rest`.
std::vector<Vec3> RecordShake(uint32_t seed, const Vec3& rest, const Vec3& strength,
                              ShakeOptions options = {}, float duration = 1.f) {
    // Seeding comes before the shake is created, so equal arguments give equal frames, which the
    // same-seed test relies on.
    engine::Random::InitState(seed);
    TweenManager manager;
    Vec3 pos = rest;
    std::vector<Vec3> frames;
    manager.Shake([&] { return pos; },
                  [&](const Vec3& p) {
                      pos = p;
                      frames.push_back(p);
                  },
                  duration, strength, options);
    // 70 frames are about 1.17 s, enough to finish the default 1 s. A duration beyond that would
    // fail the check for no active tweens.
    for (int i = 0; i < 70; ++i) manager.Update(1.f / 60.f, 1.f / 60.f);
    EXPECT_EQ(manager.ActiveCount(), 0);
    return frames;
}

// Looks at frames from `from` up to but not including `to`, which may not exceed frames.size(). An
// empty range gives 0.
float LargestOffset(const std::vector<Vec3>& frames, const Vec3& rest, size_t from, size_t to) {
    float m = 0.f;
    for (size_t i = from; i < to; ++i) m = std::max(m, glm::length(frames[i] - rest));
    return m;
}

TEST(Shake, FadesOutAndComesToRestExactlyWhereItStarted) {
    const Vec3 rest(1, 2, 3);
    const auto frames = RecordShake(7, rest, Vec3(1.f));
    ASSERT_GE(frames.size(), 59u);
    // Compared exactly: the last write must be the rest position itself, with no rounding left
    // over.
    EXPECT_EQ(frames.back(), rest);
    const size_t third = frames.size() / 3;
    const float early = LargestOffset(frames, rest, 0, third);
    const float late = LargestOffset(frames, rest, 2 * third, frames.size());
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.6f);
    // A strength of 1 on each axis keeps the offset within a cube whose corner lies sqrt(3), about
    // 1.732, from rest.
    EXPECT_LE(LargestOffset(frames, rest, 0, frames.size()), std::sqrt(3.f) + 1e-4f);
}

TEST(Shake, SameSeedSameShakeOtherSeedOtherShake) {
    const auto a = RecordShake(42, Vec3(0.f), Vec3(0.2f));
    const auto b = RecordShake(42, Vec3(0.f), Vec3(0.2f));
    const auto c = RecordShake(43, Vec3(0.f), Vec3(0.2f));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Shake, AxesWithoutStrengthStayStill) {
    const auto frames = RecordShake(3, Vec3(5, 5, 5), Vec3(0.f, 2.f, 0.f));
    for (const Vec3& p : frames) {
        EXPECT_EQ(p.x, 5.f);
        EXPECT_EQ(p.z, 5.f);
    }
    EXPECT_GT(LargestOffset(frames, Vec3(5.f), 0, frames.size()), 1.f);
}

TEST(ShakeOffsets, VibratoRandomnessAndFade) {
    engine::Random::InitState(1);
    const auto steady = ShakeOffsets(1.f, Vec3(1.f), 10, 0.f, false);
    ASSERT_EQ(steady.size(), 11u);  // rest, 9 shakes, rest
    EXPECT_EQ(steady.front(), Vec3(0.f));
    EXPECT_EQ(steady.back(), Vec3(0.f));
    // No randomness: straight back and forth along one line, at full strength throughout.
    const Vec3 axis = glm::normalize(steady[1]);
    for (size_t i = 1; i + 1 < steady.size(); ++i) {
        EXPECT_NEAR(std::fabs(glm::dot(glm::normalize(steady[i]), axis)), 1.f, 1e-4f);
        EXPECT_NEAR(glm::length(steady[i]), 1.f, 1e-4f);
        // The first shake is left out: the entry before it is zero, so their dot product would be
        // 0 and not negative.
        if (i > 1) {
            EXPECT_LT(glm::dot(steady[i], steady[i - 1]), 0.f);
        }
    }
    const auto fading = ShakeOffsets(2.f, Vec3(1.f), 10, 90.f, true);
    // 2 s at vibrato 10 gives 20 intervals and so 21 points, both rest points included.
    ASSERT_EQ(fading.size(), 21u);
    // Starts at 2 because the first shake is necessarily longer than the rest point before it.
    for (size_t i = 2; i + 1 < fading.size(); ++i)
        EXPECT_LT(glm::length(fading[i]), glm::length(fading[i - 1]));
}

TEST(ShakeOffsets, StillWhenThereIsNoStrength) {
    for (const Vec3& o : ShakeOffsets(1.f, Vec3(0.f), 10, 90.f, true)) EXPECT_EQ(o, Vec3(0.f));
}

TEST(Punch, SpringsBackThroughTheRestPositionAndSettles) {
    TweenManager manager;
    Vec3 scale(1.f);
    std::vector<float> x;
    manager.Punch([&] { return scale; },
                  [&](const Vec3& s) {
                      scale = s;
                      x.push_back(s.x);
                  },
                  Vec3(0.5f, 0.f, 0.f), 1.f, 5, 1.f);
    // 1.1 s of updates, a little more than the 1 s the punch lasts.
    for (int i = 0; i < 110; ++i) manager.Update(0.01f, 0.01f);
    EXPECT_FLOAT_EQ(scale.x, 1.f);
    // The peak is the rest value plus the full punch, 1 + 0.5. With elasticity 1 the swing also
    // passes rest to the other side, below 0.8.
    EXPECT_FLOAT_EQ(*std::max_element(x.begin(), x.end()), 1.5f);
    EXPECT_LT(*std::min_element(x.begin(), x.end()), 0.8f);

    const auto stiff = PunchOffsets(Vec3(1.f, 0.f, 0.f), 1.f, 5, 0.f);
    for (const Vec3& o : stiff) EXPECT_GE(o.x, 0.f);  // no elasticity: never past the rest position
}

}  // namespace
}  // namespace tween
