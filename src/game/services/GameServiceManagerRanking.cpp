// The cached page of scores the match ranks the player on: the page comes from the service once
// before a match, and after the match the player's new score is merged into it locally, so the
// result screen can show a rank and the next score to beat without waiting for the service.
#include <algorithm>

#include "game/services/GameServiceManager.h"

namespace {

using gameservices::Score;

// The page's first rank: the first row's rank as it is, then any smaller positive one.
int SmallestRank(const std::vector<Score>& scores) {
    int smallest = 0;
    bool first = true;
    for (const Score& s : scores) {
        if (first) {
            smallest = s.rank;
            first = false;
        } else if (s.rank < smallest && s.rank > 0) {
            smallest = s.rank;
        }
    }
    return smallest;
}

// Lower is better only for order type 0; every other type ranks higher values first.
void SortByOrder(std::vector<Score>& scores, int scoreOrderType) {
    if (scoreOrderType == 0)
        std::stable_sort(scores.begin(), scores.end(),
                         [](const Score& a, const Score& b) { return a.value < b.value; });
    else
        std::stable_sort(scores.begin(), scores.end(),
                         [](const Score& a, const Score& b) { return a.value > b.value; });
}

// Dense ranking counted from the page's first rank: equal values share a rank, the next distinct
// value takes the next one. Calls `visit(row, rank)` until it answers true; answers that row.
template <class Visit>
const Score* WalkRanks(const std::vector<Score>& sorted, int smallestRank, Visit visit) {
    int r = smallestRank < 2 ? 1 : smallestRank;
    const Score* previous = sorted.empty() ? nullptr : &sorted.front();
    for (const Score& s : sorted) {
        if (s.value != previous->value) ++r;
        previous = &s;
        if (visit(s, r)) return &s;
    }
    return nullptr;
}

}  // namespace

void GameServiceManager::LoadRanking(const std::string& leaderboardID) {
    leaderboardCache[leaderboardID] = std::nullopt;
    engine::Handle<GameServiceManager> self(this);
    _client->LoadScores(leaderboardID, RankingQuery(), [self](const gameservices::ScorePage& page) {
        if (self) self->OnLoadRankingcomplete(page);
    });
}

void GameServiceManager::OnLoadRankingcomplete(const gameservices::ScorePage& page) {
    leaderboardCache[page.leaderboardId] = page;
}

const gameservices::ScorePage* GameServiceManager::GetLeaderboardCache(
    const std::string& leaderboardId) const {
    auto it = leaderboardCache.find(leaderboardId);
    if (it == leaderboardCache.end() || !it->second) return nullptr;
    return &*it->second;
}

gameservices::ScorePage* GameServiceManager::TakeCachedPage(const std::string& leaderboardId) {
    auto it = leaderboardCache.find(leaderboardId);
    if (it == leaderboardCache.end()) return nullptr;
    if (!it->second) {
        leaderboardCache.erase(it);
        return nullptr;
    }
    return &*it->second;
}

int GameServiceManager::UpdatePlayerScoreCachedLeaderboard(const std::string& leaderboardId, int64_t score,
                                                           int scoreOrderType) {
    gameservices::ScorePage* page = TakeCachedPage(leaderboardId);
    if (!page || !page->playerScore) return -1;

    Score& own = *page->playerScore;
    if (own.value == 0 || (scoreOrderType == 1 && own.value < score) ||
        (scoreOrderType == 0 && score < own.value))
        own.value = score;

    int smallest = SmallestRank(page->scores);
    bool onPage = false;
    for (Score& s : page->scores) {
        if (s.userId != playerInfo.id) continue;
        s.value = own.value;
        onPage = true;
    }
    if (!onPage) {
        // The player's row joins the page and stays there for the next merge.
        if (own.rank > 0 && (page->scores.empty() || own.rank < smallest)) smallest = own.rank;
        page->scores.push_back(own);
    }

    SortByOrder(page->scores, scoreOrderType);
    int rank = 1;
    const Score* found = WalkRanks(page->scores, smallest, [&](const Score& s, int r) {
        rank = r;
        return s.userId == playerInfo.id;
    });
    return found ? rank : 1;
}

std::optional<gameservices::Score> GameServiceManager::GetScoreDataFromCachedLeaderboard(
    const std::string& leaderboardId, int rank, int scoreOrderType) {
    gameservices::ScorePage* page = TakeCachedPage(leaderboardId);
    if (!page || page->scores.empty()) return std::nullopt;
    const int smallest = SmallestRank(page->scores);
    SortByOrder(page->scores, scoreOrderType);
    const Score* found = WalkRanks(page->scores, smallest, [&](const Score&, int r) { return r == rank; });
    if (!found) return std::nullopt;
    return *found;
}

void GameServiceManager::LoadRankFromLeaderboard(const std::string& leaderboardID, RankCallback callback) {
    engine::Handle<GameServiceManager> self(this);
    _client->LoadScores(leaderboardID, RankingQuery(),
                        [self, callback = std::move(callback)](const gameservices::ScorePage& page) {
                            if (!self) return;
                            self->currentRank = 0;
                            for (const Score& s : page.scores) {
                                if (s.userId == self->playerInfo.id) {
                                    self->currentRank = s.rank;
                                    break;
                                }
                            }
                            if (callback) callback(self->currentRank, page);
                        });
}
