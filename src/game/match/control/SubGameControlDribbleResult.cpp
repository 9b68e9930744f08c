// The end of a dribble match: rewards per row, the dribble record, daily missions and leaderboards.
// The profile is left unsaved: the graph saves once the result screen has what it shows.
#include "game/catalog/KvConst.h"
#include "game/catalog/LeagueStatic.h"
#include "game/match/DataClass.h"
#include "game/match/control/SubGameControl.h"
#include "game/versus/FireBaseDBManager.h"

namespace {

constexpr const char* kDribbleStageMission = "dribbleSingleStage";
constexpr const char* kDribbleVsWinsMission = "dribbleVsWins";

GameRecordData& DribbleRecord(UserData& profile) {
    if (!profile.dribbleRecord) profile.dribbleRecord.emplace();
    return *profile.dribbleRecord;
}

}  // namespace

void SubGameControl::GameDribbleResult() {
    const int score = GameData::CurrentScore();
    UserData* profile = Profile();
    // Stages cleared plus the one the run ended in.
    if (profile && GameData::currentGameStyle == KvGameStyle::Single)
        AdvanceDailyMission(*profile, kDribbleStageMission, GameData::CurrentStageNum() + 1);
    SoundPop("endWhistle");
    if (profile) {
        GameRecordData& record = DribbleRecord(*profile);
        if (record.bestSingleScore < score) record.bestSingleScore = score;
        record.totalSingleScore = record.totalSingleScore + score;
        PayMatch(*profile, score * KvConst::expPerPass, score * KvConst::coinPerPass);
    }
    if (GameData::currentGameStyle != KvGameStyle::Mission) PostLoadLeaderboard();
}

void SubGameControl::GameVSDribbleResult() {
    const int mine = GameData::CurrentScore();
    const bool won = mine > GameData::CurrentOtherScore();
    UserData* profile = Profile();
    if (GameData::currentGameStyle == KvGameStyle::Vs) {
        if (FireBaseDBManager* db = FireBaseDBManager::Instance()) db->DeconnectOtherPlay();
        // The stage number stays 0 in a race, so a win is one step.
        if (profile && won)
            AdvanceDailyMission(*profile, kDribbleVsWinsMission, GameData::CurrentStageNum() + 1);
    }
    SoundPop("endWhistle");
    if (profile) {
        int coins = 0;
        if (won)
            if (const LeagueStatic* league =
                    LeagueStatic::GetLeagueStatic(KvGameMode::Dribble, GameData::currentLeagueNum)) {
                coins = 2 * league->gameFee;
                GameRecordData& record = DribbleRecord(*profile);
                record.totalEarnCoinsFromLeague = record.totalEarnCoinsFromLeague + coins;
            }
        PayMatch(*profile, mine * KvConst::expPerPass, coins);
    }
    if (GameData::currentGameStyle != KvGameStyle::Mission) PostLoadLeaderboard();
}

void SubGameControl::GameDribbleResultDoubleScore() {
    const int doubled = 2 * GameData::CurrentScore();
    GameData::SetCurrentScore(doubled);
    if (UserData* profile = Profile()) {
        GameRecordData& record = DribbleRecord(*profile);
        if (record.bestSingleScore < doubled) record.bestSingleScore = doubled;
        record.totalSingleScore = record.totalSingleScore + doubled / 2;
    }
    if (GameData::currentGameStyle != KvGameStyle::Mission) PostLoadLeaderboard();
}
