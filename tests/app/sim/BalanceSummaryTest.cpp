/*
 * Checks that experience is counted correctly across level-ups, where the stored value starts
 * again from a low number. ExpGained is tested on pairs of snapshots, then BalanceSummary on the
 * total and mean it builds from whole match records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/sim/BalanceSummary.h"

namespace {

sim::ProfileSnapshot At(int level, int exp) {
    sim::ProfileSnapshot p;
    p.level = level;
    p.exp = exp;
    return p;
}

// The player's curve needs 200 from level 0, 317 from 1 and 501 from 2.
TEST(BalanceSummary, ExperienceGainedCountsTheLevelsPassed) {
    struct Case {
        sim::ProfileSnapshot before, after;
        long long gained;
    };
    const std::vector<Case> cases = {
        {At(0, 50), At(0, 170), 120},           // no level-up
        {At(0, 150), At(1, 30), 50 + 30},       // one level-up, the stored value drops
        {At(0, 150), At(3, 10), 50 + 317 + 501 + 10},  // several at once
        {At(2, 0), At(2, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before.level << ":" << c.before.exp << " -> " << c.after.level
                                        << ":" << c.after.exp);
        EXPECT_EQ(sim::ExpGained(c.before, c.after), c.gained);
    }
}

TEST(BalanceSummary, RowsAverageTheExperienceAcrossALevelUp) {
    sim::MatchRecord a;
    a.before = At(0, 180);
    // Level 0 needs 200, so 20 were left to gain and 20 more came after. Plain subtraction would
    // give 20 - 180 = -160.
    a.after = At(1, 20);  // 40 gained
    // The copy keeps the remaining fields equal, so both matches fall into one row.
    sim::MatchRecord b = a;
    b.before = At(1, 20);
    b.after = At(1, 80);  // 60 gained
    sim::BalanceSummary summary;
    summary.Add(a);
    summary.Add(b);
    ASSERT_EQ(summary.Rows().size(), 1u);
    // The row holds the sum, 40 + 60, and the division by two matches appears only in the JSON.
    EXPECT_EQ(summary.Rows()[0].exp, 100);
    EXPECT_DOUBLE_EQ(summary.Json()["balance"][0]["meanExp"].get<double>(), 50.0);
}

}  // namespace
