// The end of a free-kick match: closing scene, rewards, records, daily missions and leaderboards.
#include "game/catalog/KvConst.h"
#include "game/catalog/LeagueStatic.h"
#include "game/match/DataClass.h"
#include "game/match/control/StageCalls.h"
#include "game/match/control/SubGameControl.h"
#include "game/services/GameServiceManager.h"
#include "game/ui/ToasterMessage.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Animator.h"

namespace {

constexpr const char* kSingleScoreMission = "freekickSingleScore";
constexpr const char* kVsWinsMission = "freekickVsWins";
constexpr int kSingleWinScore = 100;  // a single match above this ends with the winner's pose

// Creates the record on first use. The pointer leads into the profile itself, so writes through it
// change the profile directly, and it must not outlive the profile.
GameRecordData* FreekickRecord(UserData& profile) {
    if (!profile.freekickRecord) profile.freekickRecord.emplace();
    return &*profile.freekickRecord;
}

LeaderboardScoreEntry ToEntry(const gameservices::Score& score) {
    return {score.userId, score.value, score.rank};
}

}  // namespace

// Missing mission data, an unknown id and a mission already complete are all ignored. The dribble
// results use this too.
void SubGameControl::AdvanceDailyMission(UserData& profile, const std::string& id, int step) {
    if (!profile.missionDailyData) return;
    MissionDailyData::MissionState* state = profile.missionDailyData->GetMissionState(id);
    if (!state || state->IsComplete()) return;
    profile.missionDailyData->IncreaseMissionStep(id, step);
    // The state was incomplete before the step, so finding it complete here means this step
    // finished it; the message therefore does not repeat on later matches.
    if (state->IsComplete())
        if (auto* toaster = ToasterMessage::Instance())
            toaster->SetSimpleMessage(l10n::Get("missionSuccess"), "openCard");
}

// Experience is written as a new total, while coins are passed as the amount to add; a lost versus
// match passes 0 coins.
void SubGameControl::PayMatch(UserData& profile, int exp, int coins) {
    profile.SetExp(profile.Exp() + exp);
    profile.AddCost(KvCostType::coin, coins);
}

// Without a DataClass instance the mission counts as not complete.
bool SubGameControl::MissionComplete() const {
    DataClass* data = DataClass::Instance();
    return data && data->IsChainedMissionComplete();
}

// Chooses the closing pose by game style: mission completion, a score strictly above
// kSingleWinScore, or the versus outcome. A single score of exactly 100 does not get the winner's
// pose.
void SubGameControl::GameFreekickShootOutro() {
    SoundPop("endWhistle");
    switch (GameData::currentGameStyle) {
        case KvGameStyle::Mission:
            PlayerWinAnim(MissionComplete());
            break;
        case KvGameStyle::Single:
            PlayerWinAnim(GameData::CurrentScore() > kSingleWinScore);
            break;
        case KvGameStyle::Vs:
            PlayerWinLoseAnimation(IsUserVsWinner());
            break;
    }
    stage::Call(stage::kShootPointControl, "ObjToSetPosition");
}

// Unlike the single outro, this gathers the outcome in one flag and hands it to ShowResultOn with
// the current player object.
void SubGameControl::GameVSFreekickShootOutro() {
    SoundPop("endWhistle");
    bool happy = false;
    switch (GameData::currentGameStyle) {
        case KvGameStyle::Mission:
            happy = MissionComplete();
            break;
        case KvGameStyle::Single:
            happy = GameData::CurrentScore() > kSingleWinScore;
            break;
        case KvGameStyle::Vs:
            happy = GameData::GetFirstScore() > GameData::GetSecondScore();
            break;
    }
    ShowResultOn(GameData::playerObj.Get(), happy);
    stage::Call(stage::kShootPointControl, "ObjToSetPosition");
}

// The record is updated before the leaderboard step at the end, because PostLoadLeaderboard reads
// the best score from it. Without a profile nothing is paid or recorded.
void SubGameControl::GameFreekickResult() {
    UserData* profile = Profile();
    if (profile) {
        const int score = GameData::CurrentScore();
        if (GameData::currentGameStyle == KvGameStyle::Single)
            AdvanceDailyMission(*profile, kSingleScoreMission, score);
        GameRecordData* record = FreekickRecord(*profile);
        if (record->bestSingleScore < score) record->bestSingleScore = score;
        record->totalSingleScore = record->totalSingleScore + score;
        const int goals = GameData::goalCount;
        PayMatch(*profile, goals * KvConst::expPerGoal, goals * KvConst::coinPerGoal);
    }
    if (GameData::currentGameStyle != KvGameStyle::Mission) PostLoadLeaderboard();
}

// Meant to run after GameFreekickResult, whose bookkeeping it completes. It pays no further
// experience or coins, and each call doubles the current score again.
void SubGameControl::GameFreekickResultDoubleScore() {
    const int doubled = 2 * GameData::CurrentScore();
    GameData::SetCurrentScore(doubled);
    if (UserData* profile = Profile()) {
        GameRecordData* record = FreekickRecord(*profile);
        if (record->bestSingleScore < doubled) record->bestSingleScore = doubled;
        // The first half is already in the total. With a score of 340, the result added 340, this
        // adds 680 / 2 = 340, and the total has grown by 680.
        record->totalSingleScore = record->totalSingleScore + doubled / 2;
    }
    if (GameData::currentGameStyle != KvGameStyle::Mission) PostLoadLeaderboard();
}

// A draw is not a win, since IsUserVsWinner compares strictly for either kicking order. The loser
// still gets experience for goals scored.
void SubGameControl::GameVSFreekickResult() {
    const bool won = IsUserVsWinner();
    UserData* profile = Profile();
    if (profile) {
        if (GameData::currentGameStyle == KvGameStyle::Vs && won)
            AdvanceDailyMission(*profile, kVsWinsMission, 1);
        GameRecordData* record = FreekickRecord(*profile);
        int coins = 0;
        if (won) {
            UnlockAchievement(vsWinAchievementID);
            if (LeagueStatic* league =
                    LeagueStatic::GetLeagueStatic(GameData::currentGameMode, GameData::currentLeagueNum)) {
                // The winner receives twice the entry fee: a fee of 50 pays 100. If the league is
                // not found, coins stay 0 and the rest of the payout goes on.
                coins = 2 * league->gameFee;
                record->totalEarnCoinsFromLeague = record->totalEarnCoinsFromLeague + coins;
            }
        }
        // Play order 0 means the user kicks first, the same reading as in IsUserVsWinner; the two
        // must stay in step.
        const int userGoals =
            GameData::vsFreekickPlayOrder == 0 ? GameData::GetFirstScore() : GameData::GetSecondScore();
        PayMatch(*profile, userGoals * KvConst::expPerGoal, coins);
        if (auto* services = GameServiceManager::Instance())
            if (auto board = KvConst::GetLeaderboardID(KvGameMode::Freekick, KvGameStyle::Vs))
                services->ReportScore(record->totalEarnCoinsFromLeague, *board);
    }
    if (GameData::currentGameStyle != KvGameStyle::Mission) PostLoadLeaderboard();
}

// Moves the mission chain on by one step, and only when the present mission is complete; a failed
// one stays where it is.
void SubGameControl::GameMissionResult() {
    if (!MissionComplete()) return;
    UserData* profile = Profile();
    if (!profile || !profile->missionDailyData) return;
    profile->missionDailyData->SetChainedMissionStep(profile->missionDailyData->chainedMissionStep + 1);
}

// Requests the ranking ahead of the result, where PostLoadLeaderboard works on the cached board.
// Does nothing unless the player is signed in.
void SubGameControl::PreloadLeaderboard() {
    GameServiceManager* services = GameServiceManager::Instance();
    if (!services || !services->IsAuthenticated()) return;
    if (auto board = KvConst::GetLeaderboardID(GameData::currentGameMode, GameData::currentGameStyle))
        services->LoadRanking(*board);
}

// Places the player's updated score in the cached board and picks one neighbour to show. Call it
// after the record has been updated, or the old best is ranked.
void SubGameControl::PostLoadLeaderboard() {
    GameServiceManager* services = GameServiceManager::Instance();
    if (!services || !services->IsAuthenticated()) return;
    auto board = KvConst::GetLeaderboardID(GameData::currentGameMode, GameData::currentGameStyle);
    UserData* profile = Profile();
    if (!board || !profile) return;
    GameRecordData* record = profile->GetGameRecordData(GameData::currentGameMode);
    if (!record) return;
    // Versus boards rank by league coins earned, the others by best single score.
    const int64_t score = GameData::currentGameStyle == KvGameStyle::Vs
                              ? static_cast<int64_t>(record->totalEarnCoinsFromLeague)
                              : static_cast<int64_t>(record->bestSingleScore);
    GameData::leaderboardPlayerRank = services->UpdatePlayerScoreCachedLeaderboard(*board, score, 1);
    const int rank = GameData::leaderboardPlayerRank;
    std::optional<gameservices::Score> other;
    // The neighbour is the player one place above, so rank 5 looks up 4. Rank 1 has nobody above
    // and takes 2 instead.
    if (rank != -1) other = services->GetScoreDataFromCachedLeaderboard(*board, rank == 1 ? 2 : rank - 1, 1);
    // Cleared first so that a failed lookup does not leave an earlier match's neighbour in place.
    GameData::leaderboardOthersScore.reset();
    if (other) GameData::leaderboardOthersScore = ToEntry(*other);
    // With no rank or no neighbour in the cache the ranking is requested again; this call does not
    // look the values up a second time.
    if (rank == -1 || !other) services->LoadRanking(*board);
}
