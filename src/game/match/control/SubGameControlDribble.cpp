// The dribble match: setting up and resetting runs, the final shot at the end of a stage, the
// versus race against the simulated opponent.
//
// The dribble pieces of the scene (field, field dressing, runner placement, the ball, the runner's
// kick) are reached by their registered type and method names, like the free-kick pieces, so a
// scene without one skips its step.
#include <string>
#include <vector>

#include "game/core/GameObjectProvider.h"
#include "game/core/PoolUtility.h"
#include "game/core/PrefabProvider.h"
#include "game/freekick/FreekickScoreListUI.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClass.h"
#include "game/match/control/StageCalls.h"
#include "game/match/control/SubGameControl.h"
#include "game/versus/FireBaseDBManager.h"
#include "game/versus/VSDribbleTopUI.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* kDribbleFieldManagerType = "DribbleFieldManager";
constexpr const char* kDribbleFieldRendererType = "DribbleFieldRenderer";
constexpr const char* kDribbleShootPointType = "DribbleShootPointControl";
constexpr const char* kBallDribbleManagerType = "BallDribbleManager";
constexpr const char* kPlayerDribbleAnimType = "PlayerDribbleAnimationEvent";
constexpr const char* kDribbleTopUIType = "DribbleTopUI";

// Where the runner stands behind the rolling ball, and where he starts from.
const engine::Vec3 kDribbleRunnerOffset{-0.2f, 0, 0.03f};

// The follow camera is the one the match state knows; a scene that has not published one yet is
// served by the camera's singleton.
std::optional<engine::Value> CallFollowCam(const std::string& method,
                                           const std::vector<engine::Value>& args = {}) {
    if (auto v = stage::CallOn(GameData::followCam.Get(), bridge::kSmoothFollowCamType, method, args))
        return v;
    return stage::Call(bridge::kSmoothFollowCamType, method, args);
}

// The dribble ball is GameData's ball while the run goes on; when the match state points elsewhere
// the scene's ball component answers.
std::optional<engine::Value> CallDribbleBall(const std::string& method) {
    if (auto v = stage::CallOn(GameData::ballObj.Get(), kBallDribbleManagerType, method)) return v;
    return stage::Call(kBallDribbleManagerType, method);
}

void SetStadiumVisible(bool visible) {
    stage::Call(kDribbleFieldRendererType, "SetVisibleStadium", {visible});
}

void SelectFieldSkin(int skin) {
    stage::Call(kDribbleFieldRendererType, "FieldTabSelect", {skin});
}

void ShowRunnerBehindBall() {
    stage::Call(kDribbleShootPointType, "ActiveCharacter", {kDribbleRunnerOffset, kDribbleRunnerOffset});
}

// Each object the provider stocks under `name`, or nothing without a provider.
std::vector<engine::GameObject*> StockedObjects(const std::string& name) {
    std::vector<engine::GameObject*> out;
    if (auto* provider = GameObjectProvider::Instance())
        if (const auto* list = provider->GetObjectList(name))
            for (const auto& entry : *list)
                if (engine::GameObject* obj = entry.Get()) out.push_back(obj);
    return out;
}

}  // namespace

// --- set-up ----------------------------------------------------------------------------------------

void SubGameControl::GameDribbleInit() {
    UserData* profile = Profile();
    GameData::ResetForDribble(profile ? profile->Level() : 0, profile ? profile->Exp() : 0);
    ShowRunnerBehindBall();
    if (FreekickScoreListUI* scoreList = FreekickScoreListUI::Instance()) scoreList->ResetScoreList();
    SelectFieldSkin(0);
    if (GameData::currentGameStyle != KvGameStyle::Mission) PreloadLeaderboard();
}

void SubGameControl::GameVSDribbleInit() {
    UserData* profile = Profile();
    GameData::ResetForVsDribble(profile ? profile->Level() : 0, profile ? profile->Exp() : 0);
    // The field renderer chose the league's skin when the scene was built; the race keeps it.
    ShowRunnerBehindBall();
    if (GameData::currentGameStyle != KvGameStyle::Mission) PreloadLeaderboard();
}

void SubGameControl::GameDribbleReady() {
    GameData::gameProgress = KvGameProgress::Ready;
    SetStadiumVisible(false);
    stage::Call(kDribbleShootPointType, "DeativeCharacter", {0.5f});
}

void SubGameControl::GameVSDribbleReady() {
    GameDribbleReady();
}

void SubGameControl::GameDribbleStart() {
    // The ready screen's tap arms the kick swipe; during the run taps steer, and a swipe taken for a
    // kick would end the run before the shoot line. The camera arms it again for the final shot.
    SwipeTrailDeactive();
    SoundPop("startWhistle");
    GameData::gameProgress = KvGameProgress::Play;
    // A continued stage picks up at the rows it had; a new stage (scoreBeforeContinue cleared by
    // the continue to it) starts from none.
    GameData::SetCurrentStageScore(
        GameData::rewardsAdContinueNum >= 1 ? static_cast<int>(GameData::scoreBeforeContinue) : 0);
    GameData::gameStartTime = engine::Time::GameTime();
    for (engine::GameObject* hud : StockedObjects(kSingleDribbleHud))
        stage::CallOn(hud, kDribbleTopUIType, "Refresh");
    SelectFieldSkin(GameData::CurrentStageNum());
}

void SubGameControl::GameVSDribbleStart() {
    SwipeTrailDeactive();  // a race has no kick at all
    SoundPop("startWhistle");
    GameData::gameProgress = KvGameProgress::Play;
    GameData::SetCurrentStageScore(0);
    GameData::gameStartTime = engine::Time::GameTime();
    for (engine::GameObject* board : StockedObjects(kVsDribbleBoard))
        if (auto* bar = board->GetComponentInChildren<VSDribbleTopUI>(true)) bar->Refresh();
    // The race needs its opponent even in a scene that was opened without the persistent one.
    FireBaseDBManager::GetOrCreate()->ConnectOtherPlay();
}

void SubGameControl::ActiveDribbleFieldMove() {
    stage::Call(kDribbleFieldRendererType, "ActiveMove");
}

void SubGameControl::DeactiveDribbleFieldMove() {
    stage::Call(kDribbleFieldRendererType, "DeactiveMove");
}

// --- the final shot ----------------------------------------------------------------------------

void SubGameControl::GameDribblePlayerShow() {
    engine::GameObject* dribbleBall = GameData::ballObj.Get();
    const engine::Vec3 at = dribbleBall ? dribbleBall->transform()->Position() : engine::Vec3(0.f);
    CallDribbleBall("BallStop");
    if (auto* prefabs = PrefabProvider::Instance())
        if (engine::GameObject* shotBall =
                prefabs->InstancePrefab(kDribbleShotBall, at, engine::Quat(1, 0, 0, 0)))
            GameData::ballObj.Reset(shotBall);
    stage::Call(kDribbleShootPointType, "ReadyForFreekick");
    SetStadiumVisible(true);
}

void SubGameControl::GameDribbleShooting() {
    stage::CallOn(GameData::playerObj.Get(), kPlayerDribbleAnimType, "ShootingTime");
    CallFollowCam("ShootTraceCam");
}

void SubGameControl::GameDribbleGoal() {
    const GoalArea area = GoalAreaOf(GameData::lastGoalPoint);
    GameData::lastGoalArea = area;
    if (area != GoalArea::NoHit) {
        SoundPop("statUp2");
        PlayGoalSuccessSound();
        UnlockAchievement(goalAchievementID);
        if (auto* prefabs = PrefabProvider::Instance())
            prefabs->InstancePrefab("popGoal2", std::nullopt, kUIAnchorTag);
    } else {
        SoundPop("goalFailed");
    }
    // The net shakes whether or not the ball found the frame.
    CallFollowCam("ShakeCamera", {1.0f});
    stage::Call(stage::kGoalEffect, "PopGoalEffect", {static_cast<int>(area), GameData::lastGoalPoint});
}

void SubGameControl::GameDribbleEndAnim() {
    SoundPop("goalFailed");
    GameData::gameProgress = KvGameProgress::Result;
}

// --- misses and new runs -------------------------------------------------------------------------

namespace {

// The mission's own progress follows the score down when a row is taken back.
void DribbleMissionStepBack(UserData* profile) {
    if (!profile || !profile->missionDailyData || !GameData::currentMissionState) return;
    profile->missionDailyData->IncreaseMissionStep(GameData::currentMissionState->id, -1);
}

}  // namespace

void SubGameControl::DribbleFailed() {
    if (GameData::CurrentStageScore() < GameData::GetDribbleStagePassPoint(false)) return;
    if (GameData::currentGameStyle == KvGameStyle::Mission) {
        GameData::SetCurrentScore(GameData::CurrentScore() - 1);
        DribbleMissionStepBack(Profile());
    }
    GameData::SetCurrentStageScore(GameData::CurrentStageScore() - 1);
    GameData::scoreBeforeContinue = GameData::CurrentStageScore();
}

void SubGameControl::DribbleMissionFailed() {
    if (GameData::currentGameStyle != KvGameStyle::Mission || !GameData::currentMissionState) return;
    if (GameData::CurrentScore() < GameData::currentMissionState->goal) return;
    GameData::SetCurrentScore(GameData::CurrentScore() - 1);
    GameData::SetCurrentStageScore(GameData::CurrentStageScore() - 1);
    DribbleMissionStepBack(Profile());
    GameData::scoreBeforeContinue = GameData::CurrentScore();
}

void SubGameControl::DribbleRunReset() {
    // The blocks go first: the field lays out the new run's first rows from an empty pool.
    PoolUtility::DespawnAll(kBlockPool);
    GameData::gameProgress = KvGameProgress::Play;
    stage::Call(kDribbleShootPointType, "ResetBallAndChar");
    stage::CallOn(GameData::dribbleFieldObj.Get(), kDribbleFieldManagerType, "FieldReset");
    CallDribbleBall("BallReset");
    CallFollowCam("ResetCam");
    SetStadiumVisible(false);
}

void SubGameControl::DribbleRetry() {
    GameData::SetCurrentCombo(0);
    GameData::SetCurrentWind(0);
    DribbleRunReset();
}

void SubGameControl::DribbleContinue() {
    GameData::SetCurrentStageNum(GameData::CurrentStageNum() + 1);
    GameData::SetCurrentCombo(0);
    GameData::SetCurrentWind(0);
    GameData::scoreBeforeContinue = 0;
    DribbleRunReset();
}

void SubGameControl::DribbleReset() {
    GameData::SetCurrentStageNum(0);
    GameData::SetCurrentScore(0);
    GameData::SetCurrentCombo(0);
    GameData::SetCurrentWind(0);
    GameData::rewardsAdContinueNum = 0;
    GameData::scoreBeforeContinue = 0;
    DribbleRunReset();
}

void SubGameControl::GameDribbleWaitOtherPlayer() {
    FireBaseDBManager* db = FireBaseDBManager::Instance();
    if (db) db->isDribblePlay = false;
    // Without a simulator there is no opponent left to wait for.
    if (!db || !db->isVSDribblePlay) SendEvent("GAMEEND");
}
