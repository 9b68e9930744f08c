#include "app/sim/ProfileSnapshot.h"

#include "game/match/DataClass.h"
#include "game/persistence/UserData.h"

namespace sim {

ProfileSnapshot TakeProfileSnapshot() {
    ProfileSnapshot p;
    UserData* u = DataClass::Profile();
    if (!u) return p;
    p.level = u->Level();
    p.exp = u->Exp();
    p.coin = u->Coin();
    p.bucks = u->Bucks();
    p.vsFree = u->VsFree();
    if (u->freekickRecord) {
        p.bestSingleScore = u->freekickRecord->bestSingleScore;
        p.totalSingleScore = u->freekickRecord->totalSingleScore;
        p.totalEarnCoinsFromLeague = u->freekickRecord->totalEarnCoinsFromLeague;
    }
    if (u->missionDailyData) {
        MissionDailyData& m = *u->missionDailyData;
        if (auto* s = m.GetMissionState("freekickSingleScore")) p.singleScoreMission = s->CurrentStep();
        if (auto* s = m.GetMissionState("freekickVsWins")) p.vsWinsMission = s->CurrentStep();
        p.chainedMissionStep = m.chainedMissionStep;
    }
    return p;
}

}  // namespace sim
