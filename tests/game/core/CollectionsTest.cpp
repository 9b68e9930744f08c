/*
 * Pins down the behaviour of four small value and container types: a piecewise range, key/value
 * pairs searched in vectors, a read-only view over a map, and a three-component vector. The tests
 * share no state; each builds its own inputs and checks results directly. The cases concentrate on
 * edges: outside the range, absent keys, null lists, a target that is too short, and changes made
 * by the map's owner behind the view.
 */
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/KvPair.h"
#include "game/core/KvRangeValue.h"
#include "game/core/KvVector3.h"
#include "game/core/ReadOnlyDictionary.h"

namespace {

TEST(KvRangeValue, PiecewiseValueAndRatio) {
    // Reading the rows below, the arguments are the value before the range, at its start, at its
    // end and after it, then the start and end positions. At 17.5 the line gives 0 + 100 * 7.5 /
    // 10 = 75.
    const KvRangeValue r(0, 0, 100, 50, 10, 20);
    struct Row {
        float at;
        int value;
    };
    // The end position already belongs to the part after the range: 19.99 gives 99.9, cut to 99,
    // while 20 jumps to 50. NaN fails ordered comparisons, and the expected answer for it is the
    // after value.
    const Row rows[] = {{5, 0},       {10, 0},  {15, 50}, {17.5f, 75},
                        {19.99f, 99}, {20, 50}, {25, 50}, {std::numeric_limits<float>::quiet_NaN(), 50}};
    for (const Row& row : rows) EXPECT_EQ(r.getCurrentValue(row.at), row.value) << row.at;
    EXPECT_FLOAT_EQ(r.getCurrentRatio(15), 0.5f);
    EXPECT_FLOAT_EQ(r.getCurrentRatio(17.5f), 0.75f);
    EXPECT_FLOAT_EQ(r.getCurrentRatio(5), 0.f);
    // The ratio is the value over 100, so the after value 50 reads as 0.5 and not as a finished 1.
    EXPECT_FLOAT_EQ(r.getCurrentRatio(25), 0.5f);

    // Truncation is toward zero, also on a falling line below zero.
    const KvRangeValue falling(0, 0, -100, 0, 0, 3);
    EXPECT_EQ(falling.getCurrentValue(1), -33);
    // The exact value is -33.33, so the ratio must come from the uncut number: -33 / 100 would be
    // -0.33 and miss the tolerance.
    EXPECT_NEAR(falling.getCurrentRatio(1), -1.f / 3, 1e-6);

    const KvRangeValue empty;
    EXPECT_EQ(empty.getCurrentValue(0), 100);
    EXPECT_EQ(empty.getCurrentValue(-1), 100);
    EXPECT_FLOAT_EQ(empty.getCurrentRatio(0), 1.f);
}

TEST(KvPair, LookupsFindTheFirstMatchingKey) {
    // Key 3 occurs twice; index 0 shows that the search runs from the front and stops at the first
    // match.
    const std::vector<KvPair<int, std::string>> generic = {{3, "a"}, {5, "b"}, {3, "c"}};
    EXPECT_EQ((KvPair<int, std::string>::IndexOf(generic, 3)), 0);
    EXPECT_EQ((KvPair<int, std::string>::IndexOf(generic, 4)), -1);

    const std::vector<KvStringIntPair> stats = {{"power", 1}, {"speed", 2}, {"power", 9}};
    EXPECT_EQ(KvStringIntPair::IndexOf(stats, "speed"), 1);
    EXPECT_EQ(KvStringIntPair::GetValue(stats, "power"), 1);
    EXPECT_EQ(KvStringIntPair::GetValue(stats, "Power"), -1);  // ordinal: case matters
    // The result points into the caller's vector, not at a copy, so it lives only as long as that
    // element stays in place.
    EXPECT_EQ(KvStringIntPair::GetPair(stats, "speed"), &stats[1]);
    EXPECT_EQ(KvStringIntPair::GetPair(stats, "luck"), nullptr);

    // The pointer overloads accept a null list and answer just as they do for an absent key: -1 or
    // nullptr. A stored value of -1 therefore cannot be told from a miss through GetValue.
    const std::vector<KvStringIntPair>* missing = nullptr;
    EXPECT_EQ(KvStringIntPair::IndexOf(missing, "power"), -1);
    EXPECT_EQ(KvStringIntPair::GetValue(missing, "power"), -1);
    EXPECT_EQ(KvStringIntPair::GetPair(missing, "power"), nullptr);

    const std::vector<KvStringOpsIntPair> ops = {{"curve", 4}, {"curve", 8}};
    EXPECT_EQ(KvStringOpsIntPair::GetValue(ops, "curve"), 4);
}

TEST(ReadOnlyDictionary, ReadsPassThroughAndChangesFail) {
    std::map<std::string, int> owner = {{"a", 1}, {"b", 2}};
    ReadOnlyDictionary<std::string, int> view(owner);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_TRUE(view.ContainsKey("a"));
    EXPECT_EQ(view["b"], 2);
    EXPECT_THROW(view["z"], std::out_of_range);
    int got = 0;
    EXPECT_TRUE(view.TryGetValue("a", got));
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(view.TryGetValue("z", got));
    EXPECT_TRUE(view.Contains({"b", 2}));
    EXPECT_FALSE(view.Contains({"b", 3}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));

    std::vector<std::pair<std::string, int>> out(3);
    // Two entries written from index 1 fill slots 1 and 2 of three. Starting at 2 would need a
    // fourth slot, so that call throws.
    view.CopyTo(out, 1);
    EXPECT_EQ(out[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(view.CopyTo(out, 2), std::out_of_range);

    try {
        view.Add("c", 3);
        FAIL() << "Add must fail";
    } catch (const kv::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "This dictionary is read-only");
    }
    EXPECT_THROW(view.Set("a", 5), kv::NotSupportedError);
    EXPECT_THROW(view.Remove("a"), kv::NotSupportedError);
    EXPECT_THROW(view.Clear(), kv::NotSupportedError);
    // The rejected calls must leave the owner's map as it was, not just throw.
    EXPECT_EQ(owner, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    owner["c"] = 3;  // the owner's changes show through
    EXPECT_EQ(view.Count(), 3u);
    int sum = 0;
    for (const auto& [k, v] : view) sum += v;
    EXPECT_EQ(sum, 6);
}

TEST(KvVector3, ValReadsAndWritesAllThreeComponents) {
    KvVector3 v(1, 2, 3);
    EXPECT_EQ(v.Val(), engine::Vec3(1, 2, 3));
    v.SetVal(engine::Vec3(-4, 5.5f, 0));
    EXPECT_EQ(v, KvVector3(-4, 5.5f, 0));
    EXPECT_EQ(KvVector3(engine::Vec3(7, 8, 9)).z, 9.f);
}

}  // namespace
