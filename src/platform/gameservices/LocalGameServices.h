#pragma once
// The client used while the game runs without an online game service: nobody ever signs in, so
// every request that needs a user answers failure (or an empty, invalid answer) inside the call,
// and the platform screens do not open. The game plays on as after a declined sign-in.
#include "platform/gameservices/GameServicesClient.h"

namespace gameservices {

class LocalGameServices : public GameServicesClient {
  public:
    void Configure(const ClientConfig& config) override { _config = config; }
    const ClientConfig& Config() const { return _config; }

    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return false; }
    UserIdentity LocalUser() const override { return {}; }

    void ReportProgress(const std::string& achievementId, double percent, ResultCallback callback) override;
    void IncrementAchievement(const std::string& achievementId, int steps, ResultCallback callback) override;
    void LoadAchievements(AchievementsCallback callback) override;

    void ReportScore(int64_t score, const std::string& leaderboardId, ResultCallback callback) override;
    void LoadScores(const std::string& leaderboardId, const ScoreQuery& query,
                    ScoresCallback callback) override;

    void ShowLeaderboardsUI() override {}
    void ShowLeaderboardUI(const std::string&) override {}
    void ShowAchievementsUI() override {}

  private:
    ClientConfig _config;
};

}  // namespace gameservices
