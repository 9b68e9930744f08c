/*
 * Calls the game-service manager through the type registry, using method names and untyped values,
 * and checks that the calls reach the fake service with the right arguments. Call does the lookup
 * and invocation, and RegisterServiceTypes has to run first.
 */
#include "game/services/ServiceTypes.h"

#include <gtest/gtest.h>

#include "game/services/GameServicesFixture.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using engine::Value;
using testsupport::GameServicesTest;

// An unregistered name is recorded as a test failure and gives a default Value, so the test goes
// on instead of using a null method.
Value Call(GameServiceManager& m, const std::string& name, const std::vector<Value>& args = {}) {
    const engine::MethodInfo* method = engine::TypeRegistry::Instance().FindMethod(m, name);
    if (!method) ADD_FAILURE() << name << " is not registered";
    return method ? method->invoke(m, args) : Value();
}

// The state graphs reach the manager only by name, without callbacks.
TEST_F(GameServicesTest, GraphsCallTheManagerByName) {
    RegisterServiceTypes();
    auto& f = UseFake(/*signedIn=*/true);
    f.pages["board"] = {"", true, {{"x", 90, 2}}, gameservices::Score{"", 10, 3}};
    EXPECT_EQ(Call(*manager, "IsAuthenticated"), Value(true));
    Call(*manager, "UnlockAchievement", {Value("ach_a")});
    Call(*manager, "IncrementAchievement", {Value("ach_b"), Value(2)});
    Call(*manager, "ReportScore", {Value(4321.0), Value("board")});
    Call(*manager, "LoadRanking", {Value("board")});
    // The new 95 beats the player's own 10 and the 90 at rank 2, so it takes rank 2, the page's
    // first.
    EXPECT_EQ(Call(*manager, "UpdatePlayerScoreCachedLeaderboard", {Value("board"), Value(95.0), Value(1)}),
              Value(2));
    Call(*manager, "ShowLeaderboardUI", {Value("")});
    Call(*manager, "SignIn");
    // SignIn leaves no entry, because the user is already signed in. The score was passed as a
    // floating-point value and arrives as a whole number.
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"ReportProgress ach_a 100", "IncrementAchievement ach_b 2",
                                        "ReportScore board 4321", "LoadScores board", "ShowLeaderboardsUI"}));
    EXPECT_EQ(manager->achievementCache.at("ach_a"), true);
}

}  // namespace
