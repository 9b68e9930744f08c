/*
 * Pins the numeric helpers: ellipse hits, points along a line, combat numbers, inverse
 * interpolation, score ranks, list windows and small array lookups. The tests share no state, and
 * most run a local table whose rows include the borders and degenerate inputs, such as zero radii,
 * equal ends and empty lists.
 */
#include "game/core/KvUtilityMath.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

TEST(KvUtilityMath, EllipseCollision) {
    struct Row {
        Vec3 pos;
        float rx, ry;
        bool hit;
    };
    // With positive radii the rows fit (x/rx)² + (y/ry)² <= 1: (1.5, 0.8) gives 0.5625 + 0.64 =
    // 1.2025 and misses, while (-1, 0.5) gives 0.5 and hits. A zero or negative radius never hits
    // here, not even at the centre.
    const Row rows[] = {
        {{2, 0, 5}, 2, 1, true},  // on the edge; z does not count
        {{0, 1, 0}, 2, 1, true},   {{1.5f, 0.8f, 0}, 2, 1, false}, {{0, 0, 0}, 0, 1, false},
        {{0, 0, 0}, 2, -1, false}, {{-1, 0.5f, 0}, 2, 1, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(KvUtility::IsEllipseCollision(r.pos, Vec3(0, 0, 0), r.rx, r.ry), r.hit)
            << r.pos.x << "," << r.pos.y << " radii " << r.rx << "," << r.ry;
    // Away from the origin the offset from the centre counts: (1, 0.5) gives 0.25 + 0.25.
    EXPECT_TRUE(KvUtility::IsEllipseCollision(Vec3(11, 20.5f, 0), Vec3(10, 20, 0), 2, 1));
}

TEST(KvUtilityMath, HitPointAndCombatNumbers) {
    EXPECT_EQ(KvUtility::getHitPoint(Vec3(0, 0, 0), Vec3(10, 0, 0), 3), Vec3(3, 0, 0));
    // The points are 4 apart, so a distance of 20 stops at the target and does not overshoot.
    EXPECT_EQ(KvUtility::getHitPoint(Vec3(1, 1, 1), Vec3(1, 5, 1), 20), Vec3(1, 5, 1));
    // Equal points have no direction to normalise; the point itself must come back, not NaN.
    EXPECT_EQ(KvUtility::getHitPoint(Vec3(2, 2, 2), Vec3(2, 2, 2), 1), Vec3(2, 2, 2));

    // Stages 0 and 4 fit 15 + 2 × stage, while 5 and 10 fit 30 + 2 × stage, so the rows pin the
    // jump at stage 5.
    const std::pair<int, float> damage[] = {{0, 15}, {4, 23}, {5, 40}, {10, 50}};
    for (const auto& [stage, d] : damage) EXPECT_EQ(KvUtility::GetBaseDamage(stage), d) << stage;
    EXPECT_EQ(KvUtility::GetDodge(3), 50.5f);
}

TEST(KvUtilityMath, InverseLerpDouble) {
    struct Row {
        double start, end, current;
        bool rightOnly, clamp;
        double expected;
    };
    // The base rule is (current - start) / (end - start), which also works on a falling range: 10
    // to 0 at 2.5 gives 0.75. With rightOnly that range is measured from its lower end, giving
    // 0.25. Equal ends give 1 where the division would be by zero.
    const Row rows[] = {
        {0, 10, 5, false, true, 0.5}, {0, 10, 15, false, true, 1},     {0, 10, 15, false, false, 1.5},
        {0, 10, -5, false, true, 0},  {10, 0, 2.5, false, true, 0.75}, {10, 0, 2.5, true, true, 0.25},
        {3, 3, 100, false, false, 1},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(KvUtility::InverseLerpDouble(r.start, r.end, r.current, r.rightOnly, r.clamp),
                         r.expected)
            << r.start << ".." << r.end << " at " << r.current;
}

TEST(KvUtilityMath, RankBlocks) {
    // Ranks start at 0 and leave no gap after a tie: the score after two 90s is 2, not 3.
    EXPECT_EQ(KvUtility::GetRankBlock(std::vector<int>{100, 90, 90, 80}), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(KvUtility::GetRankBlock(std::vector<int>{7, 7, 7}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(KvUtility::GetRankBlock(std::vector<long long>{}), (std::vector<int>{}));
    // Unsorted input: only neighbours collapse, so a repeated score takes two places.
    EXPECT_EQ(KvUtility::GetRankBlock(std::vector<int>{5, 3, 5}), (std::vector<int>{0, 2, 0}));
    // The higher score ranks first, and results stay in input order.
    EXPECT_EQ(KvUtility::GetRankBlock(std::vector<double>{1.5, 2.5}), (std::vector<int>{1, 0}));
}

TEST(KvUtilityMath, ListWindows) {
    struct Row {
        int size, window, pos, start, end;
    };
    // The end is exclusive. The start is pos minus half the window rounded up, then held inside
    // the list: window 5 at 5 gives 5 - 3 = 2, and at 9 gives 6, pulled back to 5 so the window
    // stays full. A window larger than the list shows the whole list.
    const Row rows[] = {
        {10, 5, 0, 0, 5},  {10, 5, 3, 0, 5},   {10, 5, 5, 2, 7}, {10, 5, 8, 5, 10},
        {10, 5, 9, 5, 10}, {10, 12, 4, 0, 10}, {10, 4, 5, 3, 7}, {0, 3, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // No row expects -1, so an output left unwritten fails.
        int start = -1, end = -1;
        KvUtility::GetListWindow(r.size, r.window, r.pos, start, end);
        EXPECT_EQ(start, r.start) << r.size << "/" << r.window << "@" << r.pos;
        EXPECT_EQ(end, r.end) << r.size << "/" << r.window << "@" << r.pos;
    }
}

TEST(KvUtilityMath, ArrayHelpers) {
    std::array<int, 4> arr{1, 2, 3, 4};
    KvUtility::InitIntArray(arr, -1);
    EXPECT_EQ(arr, (std::array<int, 4>{-1, -1, -1, -1}));

    // With duplicates the first position wins.
    EXPECT_EQ(KvUtility::getIndexOfArray(std::vector<int>{4, 5, 4}, 4), 0);
    EXPECT_EQ(KvUtility::getIndexOfArray(std::vector<int>{4, 5, 4}, 9), -1);
    EXPECT_EQ(KvUtility::getIndexOfArray(std::vector<std::string>{"a", "b"}, std::string("b")), 1);

    int x = 0, y = 0;
    const std::vector<int*> objects{&x, &y};
    EXPECT_EQ(KvUtility::getObjectFromList(objects, 1), &y);
    // Index 2 equals the size, the first one out of bounds.
    EXPECT_EQ(KvUtility::getObjectFromList(objects, 2), nullptr);
    EXPECT_EQ(KvUtility::getObjectFromList(objects, -1), nullptr);
}

}  // namespace
