#pragma once
// GameServiceManager: the game's only client of the game-services platform, for the whole run. The
// loading screen signs in, the match reports scores, unlocks achievements and reads the player's
// daily rank from a cached page of scores, and the services screen opens the platform's own
// leaderboard and achievement screens.
//
// Until an online service is wired in, the client is the offline stand-in: sign-in answers false
// and every request that needs a user fails, which the callers already handle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/services/ServicePlayerInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/gameservices/GameServicesClient.h"

class GameServiceManager : public engine::Component {
  public:
    using ResultCallback = std::function<void(bool)>;
    using RankCallback = std::function<void(int, const gameservices::ScorePage&)>;

    // Rows of the page the match ranks the player on, centred on the player, of today's scores.
    static constexpr int kRankingRows = 25;
    static gameservices::ScoreQuery RankingQuery();

    // The live manager, or null before the start scene made it.
    static GameServiceManager* Instance() { return _instance.Get(); }

    ServicePlayerInfo playerInfo;
    // Per leaderboard id the last page loaded; an entry without a page is a load in flight.
    std::map<std::string, std::optional<gameservices::ScorePage>> leaderboardCache;
    // The player's rank on the last page LoadRankFromLeaderboard answered; 0 when not on it.
    int currentRank = 0;
    // Achievements known to be unlocked (true) or known to be locked (false).
    std::map<std::string, bool> achievementCache;

    // A second manager removes its object; the first stays across scene loads.
    void Awake() override;
    void OnDestroy() override;

    // Replaces the client (the offline stand-in by default) and configures it.
    void SetClient(std::shared_ptr<gameservices::GameServicesClient> client);
    gameservices::GameServicesClient& Client() const { return *_client; }

    // --- sign-in and the platform's screens ---------------------------------------------------

    // Signed in already: callback(true) and nothing else. Otherwise asks the platform; on the
    // answer fills the player record (on success only), reloads the achievements (always) and
    // then passes the answer on. `callback` may be empty.
    void SignIn(ResultCallback callback = {});
    // The game never signs out of the service; the services screen keeps the choice itself.
    void SignOut() {}
    bool IsAuthenticated() const;
    // Opens the leaderboard screen, signing in first when needed (and not opening it if that fails).
    void ShowLeaderboardUI(const std::string& boardID);
    // Every leaderboard for an empty id, else that one.
    void LeaderboardUI(const std::string& boardID);
    void ShowAchievementsUI();
    // Copies the signed-in account and the settings' flag into playerInfo; nothing without settings.
    void SettingPlayerInfo();

    // --- achievements and scores --------------------------------------------------------------

    // Marks every achievement the platform reports as completed or not in the cache.
    void LoadAchievement();
    // Not signed in: callback(false). Known unlocked: callback(true) without a request. Else
    // reports full progress and caches the answer before passing it on.
    void UnlockAchievement(const std::string& achievementID, ResultCallback callback = {});
    // Forwarded as it is: no sign-in check, no cache.
    void IncrementAchievement(const std::string& achievementID, int step, ResultCallback callback = {});
    // Not signed in: callback(false) and no request.
    void ReportScore(int64_t score, const std::string& leaderboardID, ResultCallback callback = {});

    // --- leaderboard pages and ranks ----------------------------------------------------------

    // Marks the leaderboard in flight and requests today's page around the player.
    void LoadRanking(const std::string& leaderboardID);
    // Files an answered page under the leaderboard it names.
    void OnLoadRankingcomplete(const gameservices::ScorePage& page);
    // The cached page; null when there is none or it is still in flight.
    const gameservices::ScorePage* GetLeaderboardCache(const std::string& leaderboardId) const;
    // Merges the player's new score into the cached page and answers the player's rank on it, or
    // -1 when there is no page to rank on. scoreOrderType 1: higher is better; 0: lower is better.
    int UpdatePlayerScoreCachedLeaderboard(const std::string& leaderboardId, int64_t score,
                                           int scoreOrderType);
    // The row of the cached page at `rank` by the same ranking, or none.
    std::optional<gameservices::Score> GetScoreDataFromCachedLeaderboard(const std::string& leaderboardId,
                                                                         int rank, int scoreOrderType);
    // Requests the same page as LoadRanking, without caching it, and answers the player's rank on it.
    void LoadRankFromLeaderboard(const std::string& leaderboardID, RankCallback callback = {});
    int GetPlayerRank() const { return currentRank; }

  private:
    void InitBuild();
    // The cached page of a leaderboard that has one. A reader that finds the load still in flight
    // drops the marker, so that the caller's next LoadRanking starts afresh.
    gameservices::ScorePage* TakeCachedPage(const std::string& leaderboardId);

    std::shared_ptr<gameservices::GameServicesClient> _client;
    static inline engine::Handle<GameServiceManager> _instance;
};
