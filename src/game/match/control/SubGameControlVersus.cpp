// The versus free kick: recording each kick in the shoot-out lists.
#include "game/core/PrefabProvider.h"
#include "game/match/control/StageCalls.h"
#include "game/match/control/SubGameControl.h"

namespace {

// Odd kicks belong to the player who kicks first, even ones to the second. A kick recorded twice
// (a goal the ball's later bounce also reports as a miss) keeps only its last outcome.
void RecordKick(bool scored) {
    const int n = GameData::shootCount;
    if (n <= 0) return;
    std::vector<bool>& list = n % 2 == 1 ? GameData::firstPlayerScoreList : GameData::secondPlayerScoreList;
    const size_t index = static_cast<size_t>((n - 1) / 2);
    if (index < list.size())
        list[index] = scored;
    else
        list.push_back(scored);
}

}  // namespace

bool SubGameControl::IsUserVsWinner() {
    const int first = GameData::GetFirstScore();
    const int second = GameData::GetSecondScore();
    return GameData::vsFreekickPlayOrder == 0 ? first > second : second > first;
}

void SubGameControl::GameVSFreekickGoal() {
    const GoalArea area = GoalAreaOf(GameData::lastGoalPoint);
    GameData::lastGoalArea = area;
    stage::Call(stage::kGoalEffect, "PopGoalEffect", {static_cast<int>(area), GameData::lastGoalPoint});
    if (area != GoalArea::NoHit) {
        if (!GameData::isKeeperPlay)
            if (auto* prefabs = PrefabProvider::Instance())
                prefabs->InstancePrefab("popGoal", std::nullopt, kUIAnchorTag);
        SoundPop("net");
        PlayGoalSuccessSound();
        UnlockAchievement(goalAchievementID);
    }
    RecordKick(true);
}

void SubGameControl::GameVSFreekickNogoal() {
    RecordKick(false);
}
