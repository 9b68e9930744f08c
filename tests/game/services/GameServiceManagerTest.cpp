#include "game/services/GameServiceManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/services/GameServicesFixture.h"
#include "platform/engine/Engine.h"

namespace {

using testsupport::GameServicesTest;

TEST_F(GameServicesTest, OfflineStandInDeclinesSignInAndLeavesTheCachesAlone) {
    manager->achievementCache["ach_first_goal"] = true;
    manager->playerInfo.id = "kept";
    std::optional<bool> answer;
    manager->SignIn([&](bool ok) { answer = ok; });
    ASSERT_TRUE(answer);  // answered inside the call
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(manager->IsAuthenticated());
    EXPECT_EQ(manager->achievementCache, (std::map<std::string, bool>{{"ach_first_goal", true}}));
    EXPECT_EQ(manager->playerInfo.id, "kept");

    std::vector<bool> answers;
    manager->ReportScore(100, "board", [&](bool ok) { answers.push_back(ok); });
    // This achievement is cached as unlocked, yet the answer is false: being signed out outweighs
    // the cache.
    manager->UnlockAchievement("ach_first_goal", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(GameServicesTest, StartsOnTheStandInWithSavedGamesOnAndStaysAcrossLoads) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<GameServiceManager>();
    // A second manager gives way to the first. Its object is only marked for destruction until the
    // flush, so the checks have to come after it.
    engine->FlushDestroys();
    EXPECT_EQ(GameServiceManager::Instance(), manager);
    EXPECT_FALSE(second->gameObject()->Alive());
    EXPECT_EQ(manager->gameObject()->GetScene(), engine->PersistentScene());
    auto& f = UseFake();
    // The fake keeps whatever Configure receives, which makes the settings the manager gives a new
    // client readable here.
    EXPECT_TRUE(f.config.enableSavedGames);
    EXPECT_FALSE(f.config.debugLog);
}

TEST_F(GameServicesTest, SignInFillsThePlayerThenReloadsAchievementsThenAnswers) {
    OpenSettings("bra");
    auto& f = UseFake();
    f.achievements = {{"ach_a", true}, {"ach_b", false}};
    manager->achievementCache["ach_b"] = true;  // the service's answer wins
    std::vector<std::string> seen;
    // The callback records the state at the moment it runs. It has to find the player's id already
    // filled in and the achievement load as the latest request, which proves that the answer comes
    // last.
    manager->SignIn([&](bool ok) {
        seen.push_back(ok ? "yes" : "no");
        seen.push_back(manager->playerInfo.id);
        seen.push_back(f.log.back());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"yes", "player-1", "LoadAchievements"}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"Authenticate", "LoadAchievements"}));
    EXPECT_EQ(manager->playerInfo,
              (ServicePlayerInfo{"player-1", "Player One", "http://avatars/p1.png", "bra"}));
    EXPECT_EQ(manager->achievementCache, (std::map<std::string, bool>{{"ach_a", true}, {"ach_b", false}}));
}

// A refused sign-in takes the same path as a successful one, except that the player info stays
// blank. The cache size is captured inside the callback to show that the reload had finished by
// then.
TEST_F(GameServicesTest, FailedSignInStillReloadsAchievementsBeforeAnsweringFalse) {
    OpenSettings();
    auto& f = UseFake();
    f.signInSucceeds = false;
    f.achievements = {{"ach_a", true}};
    std::optional<bool> answer;
    size_t cachedWhenAnswered = 0;
    manager->SignIn([&](bool ok) {
        answer = ok;
        cachedWhenAnswered = manager->achievementCache.size();
    });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(cachedWhenAnswered, 1u);
    EXPECT_EQ(manager->playerInfo.id, "");
}

TEST_F(GameServicesTest, SignInWhenSignedInAnswersAtOnceWithoutReloading) {
    OpenSettings();
    auto& f = UseFake(/*signedIn=*/true);
    // With answers held back, any request would leave the callback waiting. An immediate answer
    // therefore shows that the service wasn't asked.
    f.answerLater = true;
    std::optional<bool> answer;
    manager->SignIn([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(f.log.empty());
    // The shortcut for a signed-in user also skips filling in the player info, so a caller that
    // needs it has to use SettingPlayerInfo.
    EXPECT_EQ(manager->playerInfo.id, "");
}

TEST_F(GameServicesTest, LateSignInAnswerReachesTheCallerOnlyWhenItArrives) {
    auto& f = UseFake();
    f.answerLater = true;
    std::optional<bool> answer;
    manager->SignIn([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    // The achievement load is requested from inside the sign-in answer. Were answers still held
    // back, it would join the fresh queue and the caller would need a second AnswerAll.
    f.answerLater = false;  // the achievement load that follows answers at once
    f.AnswerAll();
    EXPECT_EQ(answer, true);
}

TEST_F(GameServicesTest, AnswerAfterTheManagerIsGoneIsDropped) {
    auto& f = UseFake();
    f.answerLater = true;
    bool called = false;
    manager->SignIn([&](bool) { called = true; });
    // The fixture shares ownership of the fake, so the queued answer can still run after the
    // manager is destroyed. It must neither reach the caller nor start the achievement load.
    engine->DestroyImmediate(manager->gameObject());
    f.AnswerAll();
    EXPECT_FALSE(called);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Authenticate"}));
}

// Only a successful unlock is final. Four calls give two requests: the refused one and its repeat.
// The third and fourth are answered from the cache, the last without a callback to call.
TEST_F(GameServicesTest, UnlockAsksOnceAndThenAnswersFromTheCache) {
    auto& f = UseFake(/*signedIn=*/true);
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };

    f.requestsSucceed = false;
    manager->UnlockAchievement("ach_a", record);  // refused: cached as locked, asked again next time
    EXPECT_EQ(manager->achievementCache.at("ach_a"), false);
    f.requestsSucceed = true;
    manager->UnlockAchievement("ach_a", record);
    manager->UnlockAchievement("ach_a", record);
    manager->UnlockAchievement("ach_a");  // no callback
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"ReportProgress ach_a 100", "ReportProgress ach_a 100"}));
    EXPECT_EQ(manager->achievementCache.at("ach_a"), true);
}

// Signed out, score reports and unlocks are refused by the manager itself, while an increment goes
// to the service, whose answer is passed on. The fake doesn't check the sign-in for it, hence the
// true.
TEST_F(GameServicesTest, SignedOutRequestsFailWithoutAskingButIncrementIsForwarded) {
    auto& f = UseFake();
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    manager->ReportScore(4200, "board", record);
    manager->UnlockAchievement("ach_a", record);
    manager->IncrementAchievement("ach_steps", 3, record);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"IncrementAchievement ach_steps 3"}));

    f.signedIn = true;
    // Five billion doesn't fit in 32 bits, so the logged text would differ if the score were
    // narrowed anywhere on the way.
    manager->ReportScore(int64_t{5'000'000'000}, "board", record);
    EXPECT_EQ(f.log.back(), "ReportScore board 5000000000");
    EXPECT_EQ(answers.back(), true);
}

TEST_F(GameServicesTest, PlatformScreensOpenOnlyWhenSignedIn) {
    auto& f = UseFake();
    // Each attempt to open a screen while signed out first tries to sign in, with the achievement
    // reload that belongs to it. As the sign-in fails, no screen request follows.
    f.signInSucceeds = false;
    manager->ShowLeaderboardUI("board");
    manager->ShowAchievementsUI();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Authenticate", "LoadAchievements", "Authenticate",
                                               "LoadAchievements"}));

    f.log.clear();
    f.signInSucceeds = true;
    // With no board named, the list of all leaderboards opens. This call leaves the user signed
    // in, so the next two go straight to their screens.
    manager->ShowLeaderboardUI("");  // signs in on the way
    manager->ShowLeaderboardUI("board");
    manager->ShowAchievementsUI();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Authenticate", "LoadAchievements", "ShowLeaderboardsUI",
                                               "ShowLeaderboardUI board", "ShowAchievementsUI"}));
}

// The player info joins the service's user with the flag from SettingData. While the settings are
// absent nothing is filled in, not even the id that the service could already give.
TEST_F(GameServicesTest, PlayerInfoNeedsTheSettings) {
    UseFake(/*signedIn=*/true);
    manager->SettingPlayerInfo();
    EXPECT_EQ(manager->playerInfo, ServicePlayerInfo{});
    OpenSettings("jpn");
    manager->SettingPlayerInfo();
    EXPECT_EQ(manager->playerInfo.id, "player-1");
    EXPECT_EQ(manager->playerInfo.flagCode, "jpn");
}

}  // namespace
