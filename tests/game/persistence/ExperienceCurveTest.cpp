/*
 * Pins the experience needed per level for players and balls, and the way a ball's upgrade record
 * climbs through those levels. The same player figures are checked through the curve, through
 * AppData and against the shipped catalog table, so the three cannot drift apart unnoticed. The
 * upgrade test then feeds points one at a time and watches when a level is gained.
 */
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "game/persistence/AppData.h"
#include "game/persistence/ExperienceCurve.h"
#include "game/persistence/ItemUpgradeInfo.h"
#include "platform/engine/Resources.h"

namespace {

TEST(ExperienceCurveTest, PlayerAndBallRows) {
    const std::pair<int, int> player[] = {{0, 200}, {1, 317}, {2, 501}, {5, 1990}, {10, 19806}, {14, 124482}};
    for (auto [level, need] : player) {
        EXPECT_EQ(ExperienceCurve::PlayerRequireExpForLevel(level), need) << level;
        EXPECT_EQ(AppData::GetRequireExpForLevel(level), need) << "AppData reads the same curve";
    }
    int total = 0;
    for (int level = 0; level < 15; ++level) total += ExperienceCurve::PlayerRequireExpForLevel(level);
    EXPECT_EQ(total, 337530);

    // A ball at level n needs n + 2 points, from 2 at level 0 up to 6 at level 4.
    const std::pair<int, int> ball[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}};
    for (auto [level, need] : ball) EXPECT_EQ(ItemUpgradeInfo::GetRequireExpForLevel(level), need) << level;
}

TEST(ExperienceCurveTest, LevelsFarOutsideTheGameSaturate) {
    // With growth of about 1.58 per level from 200, level 60 is far beyond an int, so the result
    // must be held at INT_MAX instead of overflowing.
    EXPECT_EQ(ExperienceCurve::PlayerRequireExpForLevel(60), INT_MAX);
    EXPECT_EQ(ExperienceCurve::PlayerRequireExpForLevel(INT_MAX), INT_MAX);
    // For negative levels only the sign is promised, not a particular value.
    EXPECT_GE(ExperienceCurve::PlayerRequireExpForLevel(-40), 0);
    EXPECT_EQ(ExperienceCurve::RequireExp(1.f, 100.f, 3), 0) << "a flat curve needs nothing";
}

TEST(ExperienceCurveTest, TheShippedTableIsTheCurve) {
    const auto table = engine::Resources::LoadJson("catalog/experience");
    int total = 0;
    for (const auto& row : (*table)["player"]) {
        EXPECT_EQ(ExperienceCurve::PlayerRequireExpForLevel(row["level"].get<int>()), row["need"].get<int>())
            << "level " << row["level"];
        total += row["need"].get<int>();
    }
    // The row count matters because the loop above would pass without checking anything if the
    // table were empty.
    EXPECT_EQ((*table)["player"].size(), 15u);
    EXPECT_EQ((*table)["playerTotal"].get<int>(), total);
    for (const auto& row : (*table)["ball"])
        EXPECT_EQ(ExperienceCurve::BallRequireExpForLevel(row["level"].get<int>()), row["need"].get<int>());
}

TEST(ItemUpgradeInfoTest, ExpUpClimbsToTheTopLevelAndStops) {
    ItemUpgradeInfo ball(1, 2, 3, 4);
    EXPECT_EQ(ball.Level(), 0);
    EXPECT_EQ(ball.Exp(), 0);
    EXPECT_EQ(ball.Power(), 1);
    EXPECT_EQ(ball.GoalKeeping(), 4);

    // Needs 2, 3, 4, 5, 6: the level-ups come at the 2nd, 5th, 9th, 14th and 20th point.
    std::vector<int> levelUpsAt;
    // The needs add up to 20 and the loop gives 25 points, so the last five test what happens at
    // the top. Points count from zero after each level: point 2 ends level 0, then three more make
    // point 5.
    for (int point = 1; point <= 25; ++point)
        if (ball.ExpUp()) levelUpsAt.push_back(point);
    EXPECT_EQ(levelUpsAt, (std::vector<int>{2, 5, 9, 14, 20}));
    EXPECT_EQ(ball.Level(), 5);
    EXPECT_EQ(ball.Exp(), 0) << "points past the top are not kept";
    EXPECT_EQ(ball.Power(), 1) << "upgrading raises no stat by itself";

    // A fresh record is at level 0, which needs 2 points. With 1 already stored, a single point
    // completes it and the count returns to 0.
    ItemUpgradeInfo nearly;
    nearly.SetExp(1);
    EXPECT_TRUE(nearly.ExpUp());
    EXPECT_EQ(nearly.Level(), 1);
    EXPECT_EQ(nearly.Exp(), 0);

    ItemUpgradeInfo beyond;
    beyond.SetLevel(9);  // a tampered record is left as it is
    EXPECT_FALSE(beyond.ExpUp());
    EXPECT_EQ(beyond.Exp(), 0);
}

}  // namespace
