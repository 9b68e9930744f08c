/*
 * Answers game-service requests from data that a test sets, logging each request as a line of
 * text. Callbacks go through Deliver, which either runs them inside the call or queues them for
 * AnswerAll. Outcomes are read when the answer runs, not when the request is made, so a test can
 * still change the success flags or the stored data while answers wait. Opening a platform screen
 * is only logged and has no answer.
 */
#pragma once
// An in-process game service for tests: a user who can sign in, stored achievements and score
// pages, and a log of every request. With `answerLater` the answers wait in a queue until
// AnswerAll(), as a real service's answers arrive on a later frame.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gameservices/GameServicesClient.h"

namespace testsupport {

class FakeGameServices : public gameservices::GameServicesClient {
  public:
    bool signedIn = false;
    bool signInSucceeds = true;
    bool answerLater = false;
    bool requestsSucceed = true;
    gameservices::UserIdentity user{"player-1", "Player One", "http://avatars/p1.png"};
    std::vector<gameservices::AchievementState> achievements;
    std::map<std::string, gameservices::ScorePage> pages;  // by leaderboard id
    std::vector<std::string> log;
    std::vector<gameservices::ScoreQuery> queries;
    gameservices::ClientConfig config;

    // Takes the queue out before running it, because an answer may make a new request. That
    // request lands in the emptied queue and waits for the next AnswerAll, instead of growing the
    // vector while it is being walked.
    void AnswerAll() {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& answer : pending) answer();
    }
    size_t Pending() const { return _pending.size(); }

    void Configure(const gameservices::ClientConfig& c) override { config = c; }
    void Authenticate(ResultCallback callback) override {
        log.push_back("Authenticate");
        // The user counts as signed in only once this answer runs. Unlike the report and increment
        // requests, it calls the callback without checking it, so a caller has to pass one.
        Deliver([this, callback] {
            signedIn = signInSucceeds;
            callback(signedIn);
        });
    }
    bool IsAuthenticated() const override { return signedIn; }
    gameservices::UserIdentity LocalUser() const override {
        return signedIn ? user : gameservices::UserIdentity{};
    }
    void ReportProgress(const std::string& id, double percent, ResultCallback callback) override {
        // The percentage is cut to a whole number for the log: 100.0 reads 100, and 99.9 would
        // read 99.
        log.push_back("ReportProgress " + id + " " + std::to_string(static_cast<int>(percent)));
        Deliver([this, callback] {
            if (callback) callback(requestsSucceed);
        });
    }
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) override {
        log.push_back("IncrementAchievement " + id + " " + std::to_string(steps));
        Deliver([this, callback] {
            if (callback) callback(requestsSucceed);
        });
    }
    void LoadAchievements(AchievementsCallback callback) override {
        log.push_back("LoadAchievements");
        Deliver([this, callback] { callback(achievements); });
    }
    void ReportScore(int64_t score, const std::string& id, ResultCallback callback) override {
        log.push_back("ReportScore " + id + " " + std::to_string(score));
        Deliver([this, callback] {
            if (callback) callback(requestsSucceed);
        });
    }
    void LoadScores(const std::string& id, const gameservices::ScoreQuery& query,
                    ScoresCallback callback) override {
        log.push_back("LoadScores " + id);
        queries.push_back(query);
        Deliver([this, id, callback] {
            gameservices::ScorePage page;
            // A board without a stored page gets a default page, not a failure. The id is stamped
            // on afterwards, so tests can store pages without one.
            if (auto it = pages.find(id); it != pages.end()) page = it->second;
            page.leaderboardId = id;
            callback(page);
        });
    }
    void ShowLeaderboardsUI() override { log.push_back("ShowLeaderboardsUI"); }
    void ShowLeaderboardUI(const std::string& id) override { log.push_back("ShowLeaderboardUI " + id); }
    void ShowAchievementsUI() override { log.push_back("ShowAchievementsUI"); }

  private:
    void Deliver(std::function<void()> answer) {
        if (answerLater)
            _pending.push_back(std::move(answer));
        else
            answer();
    }
    std::vector<std::function<void()>> _pending;
};

}  // namespace testsupport
