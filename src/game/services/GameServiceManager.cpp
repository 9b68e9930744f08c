/*
 * Keeps a single manager, which survives scene changes, between the game and a replaceable game
 * services client. The calls that open a screen sign the player in when needed, while
 * UnlockAchievement and ReportScore answer false without a sign-in. A successful sign-in fills
 * playerInfo, and the achievement states loaded after it go to achievementCache, which spares
 * repeated unlock reports. Callbacks that touch the manager hold a handle to it and test that
 * first.
 */
#include "game/services/GameServiceManager.h"

#include <utility>

#include "game/persistence/SettingData.h"
#include "platform/engine/Engine.h"
#include "platform/gameservices/LocalGameServices.h"

namespace {

void Answer(const GameServiceManager::ResultCallback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace

gameservices::ScoreQuery GameServiceManager::RankingQuery() {
    return {gameservices::LeaderboardStart::PlayerCentered, kRankingRows,
            gameservices::LeaderboardCollection::Public, gameservices::LeaderboardTimeSpan::Daily};
}

void GameServiceManager::Awake() {
    // The first manager wins. A later one removes its own object and returns before it can replace
    // the instance or set up a client.
    if (Instance()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
    InitBuild();
}

void GameServiceManager::OnDestroy() {
    // A duplicate removed by Awake also ends up here and must not clear the pointer to the manager
    // that stays.
    if (Instance() == this) _instance.Reset();
}

void GameServiceManager::InitBuild() {
    playerInfo = {};
    if (SettingData* settings = SettingData::Instance()) playerInfo.flagCode = settings->nationFlagCode;
    // A client installed beforehand is kept; only the player data and the achievement cache start
    // afresh.
    if (!_client) SetClient(std::make_shared<gameservices::LocalGameServices>());
    achievementCache.clear();
}

void GameServiceManager::SetClient(std::shared_ptr<gameservices::GameServicesClient> client) {
    // Null selects the local services, so _client is set after this call whatever was passed.
    if (!client) client = std::make_shared<gameservices::LocalGameServices>();
    _client = std::move(client);
    _client->Configure({.enableSavedGames = true, .debugLog = false});
}

bool GameServiceManager::IsAuthenticated() const {
    return _client && _client->IsAuthenticated();
}

void GameServiceManager::SignIn(ResultCallback callback) {
    // In this case the callback runs before SignIn returns; otherwise it runs when the client
    // answers.
    if (IsAuthenticated()) {
        Answer(callback, true);
        return;
    }
    // Answers may come frames later; a manager destroyed by then has nobody left to tell.
    engine::Handle<GameServiceManager> self(this);
    // Needs a client, so InitBuild or SetClient must have run. IsAuthenticated alone copes without
    // one.
    _client->Authenticate([self, callback = std::move(callback)](bool success) {
        if (!self) return;
        if (success) self->SettingPlayerInfo();
        // The caller is answered without waiting for the achievements, so achievementCache may
        // still be incomplete when the callback runs.
        self->LoadAchievement();
        Answer(callback, success);
    });
}

void GameServiceManager::ShowLeaderboardUI(const std::string& boardID) {
    if (IsAuthenticated()) {
        LeaderboardUI(boardID);
        return;
    }
    engine::Handle<GameServiceManager> self(this);
    SignIn([self, boardID](bool success) {
        if (success && self) self->LeaderboardUI(boardID);
    });
}

void GameServiceManager::LeaderboardUI(const std::string& boardID) {
    if (boardID.empty())
        _client->ShowLeaderboardsUI();
    else
        _client->ShowLeaderboardUI(boardID);
}

void GameServiceManager::ShowAchievementsUI() {
    if (IsAuthenticated()) {
        _client->ShowAchievementsUI();
        return;
    }
    engine::Handle<GameServiceManager> self(this);
    SignIn([self](bool success) {
        if (success && self) self->_client->ShowAchievementsUI();
    });
}

void GameServiceManager::SettingPlayerInfo() {
    SettingData* settings = SettingData::Instance();
    // Without settings nothing is copied, not even the identity, and playerInfo keeps its earlier
    // content.
    if (!settings) return;
    const gameservices::UserIdentity user = _client->LocalUser();
    playerInfo.id = user.id;
    playerInfo.name = user.name;
    playerInfo.avatarURL = user.avatarUrl;
    playerInfo.flagCode = settings->nationFlagCode;
}

void GameServiceManager::LoadAchievement() {
    engine::Handle<GameServiceManager> self(this);
    _client->LoadAchievements([self](const std::vector<gameservices::AchievementState>& achievements) {
        if (!self) return;
        // Merges into the cache: an id missing from the answer keeps the state it had.
        for (const auto& a : achievements) self->achievementCache[a.id] = a.completed;
    });
}

void GameServiceManager::UnlockAchievement(const std::string& achievementID, ResultCallback callback) {
    if (!IsAuthenticated()) {
        Answer(callback, false);
        return;
    }
    // Only an achievement known to be completed is answered from the cache; an unknown or
    // uncompleted one is reported.
    if (auto it = achievementCache.find(achievementID); it != achievementCache.end() && it->second) {
        Answer(callback, true);
        return;
    }
    engine::Handle<GameServiceManager> self(this);
    _client->ReportProgress(achievementID, 100.0,
                            [self, achievementID, callback = std::move(callback)](bool success) {
                                // A failure is stored as false, so the next unlock reports again.
                                // Unlike in SignIn, the caller is answered even when the manager
                                // is gone.
                                if (self) self->achievementCache[achievementID] = success;
                                Answer(callback, success);
                            });
}

void GameServiceManager::IncrementAchievement(const std::string& achievementID, int step,
                                              ResultCallback callback) {
    // The cache is not updated here, so an achievement completed by steps appears in it only after
    // a later load or unlock.
    _client->IncrementAchievement(
        achievementID, step, [callback = std::move(callback)](bool success) { Answer(callback, success); });
}

void GameServiceManager::ReportScore(int64_t score, const std::string& leaderboardID,
                                     ResultCallback callback) {
    if (!IsAuthenticated()) {
        Answer(callback, false);
        return;
    }
    // The lambda holds only the callback and never touches the manager, so it needs no handle.
    _client->ReportScore(score, leaderboardID,
                         [callback = std::move(callback)](bool success) { Answer(callback, success); });
}
