/*
 * Checks paths through given points and the tweens that follow them. The first tests ask a Path
 * directly, either by parameter, where whole numbers are the points, or by the fraction of its
 * length travelled. The later ones have the manager move a local variable through a getter and a
 * setter, step time by hand and compare the position with one worked out from the geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenFixture.h"
#include "platform/tween/Path.h"
#include "support/VecExpect.h"

namespace tween {
namespace {

using engine::Quat;
using engine::Vec3;

using testsupport::ExpectNear;

TEST(Path, CatmullRomPassesThroughEveryPoint) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {3, -1, 1}, {4, 0, 0}};
    for (bool closed : {false, true}) {
        // Closing the path changes the neighbours of the first and last points, and so the curve
        // near them, but it must still meet each point at its own index.
        const Path path(points, PathType::CatmullRom, closed);
        SCOPED_TRACE(closed ? "closed" : "open");
        for (size_t i = 0; i < points.size(); ++i)
            ExpectNear(path.Evaluate(static_cast<float>(i)), points[i]);
    }
}

TEST(Path, PointsAreFoundByDistanceTravelled) {
    // 1 unit along x, then 3 up: halfway by length is 1 unit up the second leg.
    const Path path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, false);
    EXPECT_FLOAT_EQ(path.Length(), 4.f);
    ExpectNear(path.PointAt(0.5f), {1, 1, 0});
    // An eighth of 4 units is 0.5, still on the first leg. On the next line, a fraction above 1 is
    // held at the end.
    ExpectNear(path.PointAt(0.125f), {0.5f, 0, 0});
    ExpectNear(path.PointAt(2.f), {1, 3, 0});
}

TEST(Path, CurveIsTravelledAtAnEvenSpeed) {
    // Unevenly spaced points: by parameter the speed would change several times over.
    const Path path({{0, 0, 0}, {0.2f, 1, 0}, {5, 1.5f, 0}, {6, 0, 0}}, PathType::CatmullRom, false, 20);
    const int steps = 40;
    float shortest = 1e9f, longest = 0.f;
    for (int i = 0; i < steps; ++i) {
        // The straight distance between points a fortieth of the length apart. It is slightly less
        // than the way along the curve, which is why the checks below allow some slack.
        const float d = glm::length(path.PointAt((i + 1) / float(steps)) - path.PointAt(i / float(steps)));
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_LT(longest / shortest, 1.1f);
    // Even steps alone would not show a wrong total; this ties their sum to Length().
    EXPECT_NEAR(shortest * steps, path.Length(), path.Length() * 0.05f);
}

TEST(Path, ClosedPathReturnsToItsStart) {
    const Path path({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, PathType::Linear, true);
    // The third segment is the closing leg from (2, 2) back to the start, of length sqrt(8), on
    // top of 2 + 2.
    EXPECT_EQ(path.SegmentCount(), 3);
    EXPECT_NEAR(path.Length(), 4.f + std::sqrt(8.f), 1e-4f);
    ExpectNear(path.PointAt(1.f), {0, 0, 0});
}

TEST(Path, DegenerateInputs) {
    // No points give the origin, a single point gives itself even when closed, and two equal
    // points make a path of length 0, where dividing by the length would give NaN.
    EXPECT_EQ(Path({}, PathType::CatmullRom, false).PointAt(0.5f), Vec3(0.f));
    EXPECT_EQ(Path({{1, 2, 3}}, PathType::CatmullRom, true).PointAt(0.5f), Vec3(1, 2, 3));
    const Path same({{1, 1, 1}, {1, 1, 1}}, PathType::CatmullRom, false);
    EXPECT_EQ(same.PointAt(0.7f), Vec3(1, 1, 1));
}

TEST_F(TweenTest, PathTweenStartsAtTheCurrentPositionAndEndsAtTheLastPoint) {
    const std::vector<Vec3> points{{300, 40, 0}, {100, -60, 0}, {-100, 20, 0}};
    // The tween puts the current position in front of the given points, so the length to compare
    // with is that of all four.
    const float length =
        Path({{500, 0, 0}, points[0], points[1], points[2]}, PathType::CatmullRom, false).Length();
    Vec3 pos(500, 0, 0);
    std::vector<Vec3> seen;
    manager
        .Path([&] { return pos; },
              [&](const Vec3& p) {
                  pos = p;
                  seen.push_back(p);
              },
              points, 3.f)
        .SetEase(Ease::Linear);
    Step(0.1f, 30);
    ExpectNear(pos, {-100, 20, 0}, 1e-2f);
    // Moving steadily right to left, never overshooting the ends.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i].x, seen[i - 1].x);
    // The first frame covers a thirtieth of the way from the start.
    EXPECT_NEAR(glm::length(seen.front() - Vec3(500, 0, 0)), length / 30.f, length * 0.005f);
}

TEST_F(TweenTest, RelativeClosedPathSpeedBasedLoop) {
    Vec3 pos(10, 0, 0);
    PathOptions options;
    options.type = PathType::Linear;
    options.closed = true;
    // The points are offsets from (10, 0, 0), so the corners are (12, 0), (12, 2) and (10, 2), and
    // the closing leg leads back. With SetSpeedBased the 4 is units per second, not a duration.
    Tween t = manager
                  .Path([&] { return pos; }, [&](const Vec3& p) { pos = p; },
                        {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 4.f, options)
                  .SetRelative()
                  .SetSpeedBased()
                  .SetEase(Ease::Linear)
                  .SetLoops(2);
    Step(0.5f);  // a square of side 2 at 4 units per second: 2 s a lap
    EXPECT_FLOAT_EQ(t.Duration(false), 2.f);
    ExpectNear(pos, {12, 0, 0});
    // 1.25 s in all: 2 units along x, 2 up, then 1 back gives (11, 2). The last step brings the
    // total to 4 s, the end of the second lap.
    Step(0.75f);  // 5 units round
    ExpectNear(pos, {11, 2, 0});
    Step(2.75f);
    ExpectNear(pos, {10, 0, 0});
}

TEST_F(TweenTest, LookAheadTurnsAlongThePath) {
    Vec3 pos(0.f);
    Quat facing(1, 0, 0, 0);
    PathOptions options;
    options.type = PathType::Linear;
    options.orientation = [&](const Quat& q) { facing = q; };
    manager.Path([&] { return pos; }, [&](const Vec3& p) { pos = p; }, {{4, 0, 0}, {4, 0, 4}}, 2.f, options)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // 8 units in 2 s is 4 per second, so this is the middle of the first leg. At 1.5 s the tween
    // is 6 units along, on the second leg. At 2.5 s the Yoyo loop is 2 units into the way back,
    // and the facing follows the direction of travel.
    Step(0.5f);
    ExpectNear(facing * Vec3(0, 0, 1), {1, 0, 0});  // heading along +x
    Step(1.f);
    ExpectNear(facing * Vec3(0, 0, 1), {0, 0, 1});  // turned onto +z
    Step(1.f);
    ExpectNear(facing * Vec3(0, 0, 1), {0, 0, -1});  // coming back
}

TEST_F(TweenTest, IncrementalPathCarriesOnFromItsEnd) {
    Vec3 pos(0.f);
    PathOptions options;
    options.type = PathType::Linear;
    manager.Path([&] { return pos; }, [&](const Vec3& p) { pos = p; }, {{1, 0, 0}, {1, 1, 0}}, 1.f, options)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    Step(1.25f);
    // The second lap starts from (1, 1), where the first ended. A quarter of a second at 2 units
    // per second adds 0.5 along x.
    ExpectNear(pos, {1.5f, 1, 0});
    // 2.25 s is past the two laps, so the position rests at the end of the second.
    Step(1.f);
    ExpectNear(pos, {2, 2, 0});
}

}  // namespace
}  // namespace tween
