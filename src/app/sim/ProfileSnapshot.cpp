/*
 * Copies the profile values that a match can change into plain data, so that a snapshot taken
 * before and one taken after can be compared once the live profile has moved on.
 */
#include "app/sim/ProfileSnapshot.h"

#include "game/match/DataClass.h"
#include "game/persistence/UserData.h"

namespace sim {

ProfileSnapshot TakeProfileSnapshot(KvGameMode mode) {
    ProfileSnapshot p;
    UserData* u = DataClass::Profile();
    // Without a profile all values stay zero; a missing record or mission likewise leaves just its
    // own fields at zero.
    if (!u) return p;
    p.level = u->Level();
    p.exp = u->Exp();
    p.coin = u->Coin();
    p.bucks = u->Bucks();
    p.vsFree = u->VsFree();
    const bool dribble = mode == KvGameMode::Dribble;
    if (const auto& record = dribble ? u->dribbleRecord : u->freekickRecord) {
        p.bestSingleScore = record->bestSingleScore;
        p.totalSingleScore = record->totalSingleScore;
        p.totalEarnCoinsFromLeague = record->totalEarnCoinsFromLeague;
    }
    if (u->missionDailyData) {
        MissionDailyData& m = *u->missionDailyData;
        // The mission ids depend on the mode, yet both fill the same field.
        if (auto* s = m.GetMissionState(dribble ? "dribbleSingleStage" : "freekickSingleScore"))
            p.singleScoreMission = s->CurrentStep();
        if (auto* s = m.GetMissionState(dribble ? "dribbleVsWins" : "freekickVsWins"))
            p.vsWinsMission = s->CurrentStep();
        p.chainedMissionStep = m.chainedMissionStep;
    }
    return p;
}

}  // namespace sim
