#pragma once
// The game-services platform as the game sees it: sign-in, achievements, leaderboards and the
// platform's own screens for them. Every answer comes through a callback on the main thread; a
// client may answer inside the call or on a later frame, and callers must cope with both.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesTypes.h"

namespace gameservices {

class GameServicesClient {
  public:
    using ResultCallback = std::function<void(bool)>;
    using AchievementsCallback = std::function<void(const std::vector<AchievementState>&)>;
    using ScoresCallback = std::function<void(const ScorePage&)>;

    virtual ~GameServicesClient() = default;

    // Applied before the first request; a client keeps the last one.
    virtual void Configure(const ClientConfig& config) = 0;

    // Signs the local user in (showing the platform's sign-in screen when it has one) and
    // answers whether a user is signed in afterwards.
    virtual void Authenticate(ResultCallback callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in user; empty fields while nobody is.
    virtual UserIdentity LocalUser() const = 0;

    // Progress in percent; 100 unlocks. Answers whether the platform took the report.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                ResultCallback callback) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps,
                                      ResultCallback callback) = 0;
    // The player's achievements; an empty list when they cannot be loaded.
    virtual void LoadAchievements(AchievementsCallback callback) = 0;

    virtual void ReportScore(int64_t score, const std::string& leaderboardId, ResultCallback callback) = 0;
    // Always answers a page named after `leaderboardId`, invalid when it could not be loaded.
    virtual void LoadScores(const std::string& leaderboardId, const ScoreQuery& query,
                            ScoresCallback callback) = 0;

    // The platform's own screens: every leaderboard, one leaderboard, the achievements.
    virtual void ShowLeaderboardsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace gameservices
