#include <cstdlib>

#include "game/match/DataClass.h"
#include "game/match/GameData.h"
#include "platform/engine/Time.h"

namespace {

constexpr int kRegularKicks = 10;  // five each, alternating, the first kicker on the odd ones

struct Shootout {
    int kicks;  // taken by both players
    int first;  // goals of the player who kicks first
    int second;
    int Lead() const { return std::abs(first - second); }
};

Shootout CurrentShootout() {
    GameData::OnScoreDataChange.doAction();
    return {GameData::shootCount.Plain(), GameData::GetFirstScore(), GameData::GetSecondScore()};
}

}  // namespace

bool DataClass::IsVSFreekickGameOver() {
    const Shootout s = CurrentShootout();
    if (s.kicks == 6 || s.kicks == 7) return s.Lead() >= 3;
    if (s.kicks == 8 || s.kicks == 9) return s.Lead() >= 2;
    if (s.kicks < kRegularKicks) return false;
    return s.kicks % 2 == 0 && s.first != s.second;
}

int DataClass::GetVSFreekickGameOverType() {
    const Shootout s = CurrentShootout();
    const int d = s.Lead();
    // After an odd kick the second player has one kick more to come than the first: a first
    // player ahead can be caught with one goal fewer of lead than a second player ahead.
    switch (s.kicks) {
        case 6:
            return d < 3 ? 1 : 0;
        case 7:
            return d < (s.first > s.second ? 3 : 2) ? 1 : 0;
        case 8:
            return d < 2 ? 1 : 0;
        case 9:
            return d < (s.first > s.second ? 2 : 1) ? 1 : 0;
        case kRegularKicks:
            return s.first == s.second ? 2 : 0;
        default:
            break;
    }
    if (s.kicks < 6) return 1;
    if (s.kicks % 2 == 1) return 1;
    return s.first == s.second ? 1 : 0;
}

bool DataClass::IsFreekickTimeOver() {
    if (GameData::gameStartTime == 0) return false;
    const float elapsed = engine::Time::GameTime() - GameData::gameStartTime;
    return kFreekickTimeLimit + GameData::bonusTime - elapsed <= 0;
}

bool DataClass::IsRewardsContinueAvailable() {
    return false;
}

int DataClass::WhoisWindVSDribblePlayer() {
    const int mine = GameData::CurrentScore();
    const int theirs = GameData::CurrentOtherScore();
    return mine > theirs ? 1 : mine < theirs ? -1 : 0;
}

bool DataClass::ISKeeper() {
    return GameData::isKeeperPlay;
}

int DataClass::GetCurrentGameMode() { return static_cast<int>(GameData::currentGameMode); }

int DataClass::GetCurrentGameStyle() {
    switch (GameData::currentGameStyle) {
        case KvGameStyle::Single:
            return 0;
        case KvGameStyle::Vs:
            return 1;
        case KvGameStyle::Mission:
            return 2;
    }
    return 0;
}

bool DataClass::IsChainedMissionComplete() {
    if (GameData::currentGameStyle != KvGameStyle::Mission || !GameData::currentMissionState) return false;
    UserData* profile = userData.get();
    if (!profile || !profile->missionDailyData) return false;
    const auto* state = profile->missionDailyData->GetMissionState(GameData::currentMissionState->id);
    return state && state->IsComplete();
}

bool DataClass::HasLevelUp() {
    return userData && GameData::oldLevel < userData->Level();
}
