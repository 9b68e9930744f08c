#pragma once
// The state of the match being played: mode and style, scores, combo, wind, the kick being taken,
// the free-kick clock, the versus shoot-out and the scene objects that take part. There is one per
// running application; it is never saved and it outlives scene changes, so the result screens can
// still read a match after its scene has gone.
//
// The values that screens redraw from are properties whose setters store first and then fire their
// event, every time, also with an unchanged value: a screen that subscribes late can be brought up
// to date by setting the same value again.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/catalog/KvGameMode.h"
#include "game/core/GuardedNumber.h"
#include "game/core/KvAction.h"
#include "game/match/LeaderboardScoreEntry.h"
#include "game/match/MatchMission.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

enum class KvGameProgress { Ready = 0, Play = 1, Result = 2 };
// The part of the goal mouth the ball crossed; NoHit when the crossing lies outside the frame.
enum class GoalArea { NoHit = 0, Center = 1, Left = 2, LeftTop = 3, Top = 4, RightTop = 5, Right = 6 };

class GameData {
  public:
    GameData() = delete;

    // After the last result: the player's place on the leaderboard of the mode and style, -1 when
    // unknown, and the entry just above (rank 2 when the player is first).
    static inline int leaderboardPlayerRank = 0;
    static inline std::optional<LeaderboardScoreEntry> leaderboardOthersScore;

    static inline KvGameMode currentGameMode = KvGameMode::Freekick;
    static inline KvGameStyle currentGameStyle = KvGameStyle::Vs;
    static inline std::optional<MatchMission> currentMissionState;  // set in Mission style
    static inline int oldLevel = 0;  // the profile's level and experience when the match began
    static inline int oldExp = 0;
    static inline int currentLeagueNum = 0;  // league of a versus match
    static inline int gamePlayCount = 0;     // matches begun since the data was initialised
    static inline int playCountAtLastReviewShow = 0;

    static int CurrentStageNum() { return _currentStageNum; }
    static void SetCurrentStageNum(int stage);
    static inline KvAction<int> OnCurrentStageNum;

    static inline bool isKeeperPlay = false;    // versus free kick: the user keeps goal for this kick
    static inline int vsFreekickPlayOrder = 0;  // 0: the user kicks first; 1: the opponent does
    static inline KvGameProgress gameProgress = KvGameProgress::Ready;

    static int CurrentScore() { return _currentScore; }
    static void SetCurrentScore(int score);
    static inline KvAction<int> OnScoreChange;
    static int CurrentOtherScore() { return _currentOtherScore; }
    static void SetCurrentOtherScore(int score);
    static inline KvAction<int> OnOtherScoreChange;
    static int CurrentStageScore() { return _currentStageScore; }
    static void SetCurrentStageScore(int score);
    static inline KvAction<int> OnStageScoreChange;
    static int CurrentCombo() { return _currentCombo; }
    static void SetCurrentCombo(int combo);
    static inline KvAction<int> OnCurrentComboChange;
    // Sideways wind for the next kick, -5 to 5; 0 is calm.
    static float CurrentWind() { return _currentWind; }
    static void SetCurrentWind(float wind);
    static inline KvAction<float> OnCurrentWindChange;

    static inline GuardedInt goalCount;            // free kick: shots inside the frame
    static inline GuardedInt scoreBeforeContinue;  // dribble: stage score when a continue was granted
    static inline float gameStartTime = 0;         // engine game time when play started; 0 = not yet
    static inline float bonusTime = 0;             // seconds added to the single free-kick clock
    static inline int rewardsAdContinueNum = 0;
    static inline GoalArea lastGoalArea = GoalArea::NoHit;
    static inline engine::Vec3 lastGoalPoint{0.f};
    static inline GuardedInt shootCount;  // kicks taken (both players' in a versus match)

    static inline engine::Handle<engine::GameObject> playerObj;
    static inline engine::Handle<engine::GameObject> keeperObj;
    static inline engine::Handle<engine::GameObject> ballObj;
    static inline engine::Handle<engine::GameObject> swipeObj;
    static inline engine::Vec3 endPoint{0.f};  // target point of the kick being taken
    static inline float playerSpin = 0;        // degrees; positive starts right of the target and bends left
    static inline float playerSpeed = 0;       // km/h
    static inline engine::Handle<engine::GameObject> dribbleFieldObj;
    static inline engine::Handle<engine::GameObject> followCam;

    // Versus free kick: each kick of the first and of the second kicker, in order (true = goal).
    // Cleared between matches, never replaced, so screens may hold on to them.
    static inline std::vector<bool> firstPlayerScoreList;
    static inline std::vector<bool> secondPlayerScoreList;
    // Fired by the versus game-over queries before they decide, so the board redraws first.
    static inline KvAction<> OnScoreDataChange;

    // The stage score the dribble runner must reach to pass the current stage. With
    // `beforeGameSubed` the part already scored before a rewarded continue is taken off, which is
    // what the course still has to lay out.
    static int GetDribbleStagePassPoint(bool beforeGameSubed);
    static int GetFirstScore();
    static int GetSecondScore();

    // Match start, one per kind of match. `profileLevel` and `profileExp` are the profile's values
    // now, kept for the level-up screen after the match.
    static void ResetForFreekick(int profileLevel, int profileExp);
    // Draws who kicks first from the engine's shared random stream.
    static void ResetForVsFreekick(int profileLevel, int profileExp);
    static void ResetForDribble(int profileLevel, int profileExp);
    static void ResetForVsDribble(int profileLevel, int profileExp);

    // What choosing a single match of `mode` on the entry screens sets up before the match scene is
    // asked for: Single style from the first stage, with no score, combo or continue carried over.
    static void PrepareSingleStart(KvGameMode mode);

    // Every field back to its starting value and every event emptied; for tests and tools that run
    // several games in one process.
    static void ResetAll();

  private:
    // What every kind of match resets first.
    static void ResetCommon(int profileLevel, int profileExp);

    static inline int _currentStageNum = 0;
    static inline GuardedInt _currentScore;
    static inline GuardedInt _currentOtherScore;
    static inline GuardedInt _currentStageScore;
    static inline GuardedInt _currentCombo;
    static inline GuardedFloat _currentWind;
};
