/*
 * Answers each request before the call returns, so a caller must be ready for its callback to run
 * inside its own request.
 */
#include "platform/gameservices/LocalGameServices.h"

namespace gameservices {

namespace {

// An empty callback is allowed: the request then ends without an answer.
void Answer(const GameServicesClient::ResultCallback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace

void LocalGameServices::Authenticate(ResultCallback callback) {
    Answer(callback, false);
}

void LocalGameServices::ReportProgress(const std::string&, double, ResultCallback callback) {
    Answer(callback, false);
}

void LocalGameServices::IncrementAchievement(const std::string&, int, ResultCallback callback) {
    Answer(callback, false);
}

void LocalGameServices::LoadAchievements(AchievementsCallback callback) {
    if (callback) callback({});
}

void LocalGameServices::ReportScore(int64_t, const std::string&, ResultCallback callback) {
    Answer(callback, false);
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, const ScoreQuery&,
                                   ScoresCallback callback) {
    if (!callback) return;
    // A new page starts with `valid` false and no scores, which is already the failure answer;
    // just the id is added.
    ScorePage page;
    page.leaderboardId = leaderboardId;
    callback(page);
}

}  // namespace gameservices
