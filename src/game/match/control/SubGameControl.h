#pragma once
// The match controller of the match scenes. The scene's match graph decides what happens when (which
// screen shows, when a kick may be taken, when the match ends) and calls these handlers by name for
// the work of each step; the handlers answer with named events to that graph.
//
// The play components of the scene (shooting points, target, time bonus, goal effect, wall, camera
// rig, swipe plane, the characters' outfits) are driven by their registered type and method names,
// so a scene that lacks one of them simply skips the steps that need it.
#include <string>

#include "game/match/GameData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace fsm {
class StateGraphRunner;
}
class UserData;

class SubGameControl : public engine::Component {
  public:
    static SubGameControl* Instance() { return _instance.Get(); }

    // The match state machine the events go to (the one on this object when unset).
    engine::Handle<fsm::StateGraphRunner> fsm;
    // Returning to the application opens the in-match pause screen while this is set.
    static inline bool _refocusAndPauseAvailabe = false;
    // Game-services configuration: the achievements a goal and a versus win unlock.
    std::string goalAchievementID = "achievement_first_goal";
    std::string vsWinAchievementID = "achievement_freekick_versus_win";

    // Names of the provider objects, templates, sounds and the UI anchor the handlers use.
    static constexpr const char* kUIAnchorTag = "UIAnchor";
    static constexpr const char* kPauseObject = "pause-inGame";
    static constexpr const char* kScorePop = "scorePop";
    static constexpr const char* kBonusTimePop = "bonusTimePop";
    static constexpr const char* kVsBoard = "vs-freekick-top";
    static constexpr const char* kSingleDribbleHud = "single-dribble-top";
    static constexpr const char* kVsDribbleBoard = "vs-dribble-top";
    static constexpr const char* kBlockPool = "block";
    static constexpr const char* kDribbleShotBall = "ball-singleFreeckick";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // Sends an event to the match state machine; nothing without one.
    void SendEvent(const std::string& event);

    // --- setup and flow -------------------------------------------------------------------------
    void GameFreekickInit();
    void GameVSFreekickInit();
    void GameFreekickReady();
    void GameVSFreekickReady();
    void GameFreekickStart();
    void GameVSFreekickStart();
    void GameFreeckickNewPosition();
    void GameVSFreeckickNewPosition();
    void RandomWind();
    void GameFreekickShootIdle() {}
    void GameVSShootIdle() {}
    void SwipeTrailActive();
    void SwipeTrailDeactive();
    void AIShooting();
    void NoGoalShoot();
    void GameFreekickShooting();
    void GameVSFreekickShooting();
    void GameFreekickShootResult();
    void GameVSShootResult(bool isSuccess);
    void FreekickTimeOver();
    void GameFreekickRewradAdsContinue();
    void GameVSFreekickFirstOverTime();

    // --- goals ----------------------------------------------------------------------------------
    void GameFreekickGoal();
    void GameVSFreekickGoal();
    void GameVSFreekickNogoal();

    // --- end of the match -----------------------------------------------------------------------
    void GameFreekickShootOutro();
    void GameVSFreekickShootOutro();
    // The kicker shows isWin, the keeper the opposite.
    void PlayerWinAnim(bool isWin);
    // `isWin` is the user's result, shown on whichever character the user plays.
    void PlayerWinLoseAnimation(bool isWin);
    void GameFreekickResult();
    void GameVSFreekickResult();
    void GameFreekickResultDoubleScore();
    void GameMissionResult();
    void PreloadLeaderboard();
    void PostLoadLeaderboard();

    // --- dribble --------------------------------------------------------------------------------
    void GameDribbleInit();
    void GameVSDribbleInit();
    void GameDribbleReady();
    void GameVSDribbleReady();
    void GameDribbleStart();
    void GameVSDribbleStart();
    void ActiveDribbleFieldMove();
    void DeactiveDribbleFieldMove();
    // The ball reached the shoot line: the run turns into one free kick at the stadium's goal.
    void GameDribblePlayerShow();
    void GameDribbleShooting();
    void GameDribbleGoal();
    void GameDribbleEndAnim();
    // A missed final shot after the stage's rows were all passed: the continued stage starts one
    // row short of the shoot line.
    void DribbleFailed();
    // Mission style: a missed final shot after the mission goal was reached.
    void DribbleMissionFailed();
    // The same stage again (after a rewarded continue), the next stage (after a goal), or a new match.
    void DribbleRetry();
    void DribbleContinue();
    void DribbleReset();
    // Versus: the user's run is over; the race ends at once when the opponent is already out.
    void GameDribbleWaitOtherPlayer();
    void GameDribbleResult();
    void GameVSDribbleResult();
    void GameDribbleResultDoubleScore();

    // --- shared -----------------------------------------------------------------------------------
    void SoundPop(const std::string& name);
    void EndGameShowAds();
    void RequestEndGameAds();
    void SetRefocusPauseFlag(bool flag) { _refocusAndPauseAvailabe = flag; }
    void BGTrackLoaded() { SendEvent("BG_LOADED"); }
    GoalArea GetGoalAreaIndex(engine::Vec3 pos) { return GoalAreaOf(pos); }

    // The part of the goal mouth a goal-line point lies in (x across from the centre, y up).
    static GoalArea GoalAreaOf(const engine::Vec3& pos);
    // Points of a goal before the combo: 100 per target ring, else the area's own value.
    static int GoalPoints(int targetHit, GoalArea area);
    // The combo multiplier: x1 at combo 1, +0.5 per further hit, at most x6.
    static float ComboMultiplier(int combo);
    // Seconds left on the single free-kick clock at game time `now`.
    static float FreekickTimeLeft(float now);
    // The user won the versus shoot-out (by the kick order).
    static bool IsUserVsWinner();

  private:
    void StagePosition(int posnum);
    void SwipePlane();
    void PlayGoalSuccessSound();
    void UnlockAchievement(const std::string& id);
    bool MissionComplete() const;
    // The run reset shared by retry, continue and reset.
    void DribbleRunReset();
    // The characters' face and animation state.
    static void ShowResultOn(engine::GameObject* character, bool happy);
    static UserData* Profile();
    // Adds `step` to a daily mission that is not complete yet; a toast tells the player when that
    // completes it.
    static void AdvanceDailyMission(UserData& profile, const std::string& id, int step);
    static void PayMatch(UserData& profile, int exp, int coins);

    static inline engine::Handle<SubGameControl> _instance;
};

// Registers the match controller and tells the bridge where its instance and its machine are.
void RegisterMatchControlTypes();
