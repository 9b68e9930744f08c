/*
 * Changes the match state: setters that notify screens, score queries, and the resets run at the
 * start of each kind of match. The resets are layered, with ResetCommon at the bottom, free kick
 * and dribble above it, and the versus forms on top, adding their own fields last. They leave
 * mode, style, league and mission as chosen beforehand. Values written through setters reach the
 * listeners, while plain fields change silently. ResetAll stands outside this chain and notifies
 * nobody.
 */
#include "game/match/GameData.h"

#include <algorithm>

#include "platform/engine/Random.h"

namespace {

// Passes needed on the first dribble stage, and how many more each further stage asks.
constexpr int kDribbleFirstPassScore = 5;
constexpr int kDribbleAddScore = 4;

}  // namespace

void GameData::SetCurrentStageNum(int stage) {
    // Stored before the event, so a listener that reads CurrentStageNum() gets the new number; the
    // setters below keep the same order.
    _currentStageNum = stage;
    OnCurrentStageNum.doAction(stage);
}

void GameData::SetCurrentScore(int score) {
    _currentScore = score;
    OnScoreChange.doAction(score);
}

void GameData::SetCurrentOtherScore(int score) {
    _currentOtherScore = score;
    OnOtherScoreChange.doAction(score);
}

void GameData::SetCurrentStageScore(int score) {
    _currentStageScore = score;
    OnStageScoreChange.doAction(score);
}

void GameData::SetCurrentCombo(int combo) {
    _currentCombo = combo;
    OnCurrentComboChange.doAction(combo);
}

void GameData::SetCurrentWind(float wind) {
    _currentWind = wind;
    OnCurrentWindChange.doAction(wind);
}

int GameData::GetDribbleStagePassPoint(bool beforeGameSubed) {
    // Needs both a continue in this match and a caller asking for the remainder; otherwise the
    // full target is returned.
    const int reduction =
        rewardsAdContinueNum > 0 && beforeGameSubed ? static_cast<int>(scoreBeforeContinue) : 0;
    // A Mission-style match always has its mission set by the mission screen; should one start
    // without, the ordinary stage rule keeps it playable.
    if (currentGameStyle == KvGameStyle::Mission && currentMissionState)
        return currentMissionState->goal - reduction;
    // Stages count from 0: stage 0 asks for 5 and stage 2 for 2 * 4 + 5 = 13. If 6 were scored
    // before a continue, 7 remain.
    return _currentStageNum * kDribbleAddScore + kDribbleFirstPassScore - reduction;
}

int GameData::GetFirstScore() {
    // Counted afresh from the kick list on each call, so there is no separate tally to keep in
    // step.
    return static_cast<int>(std::count(firstPlayerScoreList.begin(), firstPlayerScoreList.end(), true));
}

int GameData::GetSecondScore() {
    return static_cast<int>(std::count(secondPlayerScoreList.begin(), secondPlayerScoreList.end(), true));
}

void GameData::ResetCommon(int profileLevel, int profileExp) {
    leaderboardPlayerRank = -1;
    leaderboardOthersScore.reset();
    // Each match reset passes through here once, so this rises by one per match; CheckReviewPopUP
    // measures its gaps with it.
    ++gamePlayCount;
    oldExp = profileExp;
    // Must be taken before the match can raise the profile: HasLevelUp compares this with the live
    // level, and a later copy would hide the rise.
    oldLevel = profileLevel;
    gameProgress = KvGameProgress::Ready;
}

void GameData::ResetForFreekick(int profileLevel, int profileExp) {
    ResetCommon(profileLevel, profileExp);
    isKeeperPlay = false;
    vsFreekickPlayOrder = 0;
    goalCount = 0;
    SetCurrentScore(0);
    SetCurrentCombo(0);
    SetCurrentWind(0);
    scoreBeforeContinue = 0;
    rewardsAdContinueNum = 0;
    shootCount = 0;
    // While this is 0, IsFreekickTimeOver answers false, so the time limit cannot expire before
    // play starts.
    gameStartTime = 0;
    bonusTime = 0;
    lastGoalArea = GoalArea::NoHit;
}

void GameData::ResetForVsFreekick(int profileLevel, int profileExp) {
    // Runs first because it sets the play order to 0 and the keeper flag to false, which would
    // wipe out the draw below.
    ResetForFreekick(profileLevel, profileExp);
    vsFreekickPlayOrder = engine::Random::Range(0, 2);
    // A draw of 1 lets the opponent kick first, so the user begins in goal.
    isKeeperPlay = vsFreekickPlayOrder == 1;
    firstPlayerScoreList.clear();
    secondPlayerScoreList.clear();
}

void GameData::ResetForDribble(int profileLevel, int profileExp) {
    ResetCommon(profileLevel, profileExp);
    goalCount = 0;
    SetCurrentScore(0);
    SetCurrentStageScore(0);
    SetCurrentCombo(0);
    SetCurrentWind(0);
    SetCurrentStageNum(0);
    scoreBeforeContinue = 0;
    shootCount = 0;
    rewardsAdContinueNum = 0;
    lastGoalArea = GoalArea::NoHit;
}

void GameData::ResetForVsDribble(int profileLevel, int profileExp) {
    ResetForDribble(profileLevel, profileExp);
    // Only versus dribble uses this reset; a versus free kick keeps its goals in the two kick
    // lists instead.
    SetCurrentOtherScore(0);
}

// Does not count as a match begun: gamePlayCount and the level snapshot wait for the match's own
// reset.
void GameData::PrepareSingleStart(KvGameMode mode) {
    currentGameMode = mode;
    currentGameStyle = KvGameStyle::Single;
    SetCurrentStageNum(0);
    SetCurrentScore(0);
    SetCurrentCombo(0);
    SetCurrentStageScore(0);
    rewardsAdContinueNum = 0;
    scoreBeforeContinue = 0;
}

void GameData::ResetAll() {
    // Events are emptied first and the fields below are written directly, not through the setters,
    // so no listener sees the values fall back.
    OnCurrentStageNum = {};
    OnScoreChange = {};
    OnOtherScoreChange = {};
    OnStageScoreChange = {};
    OnCurrentComboChange = {};
    OnCurrentWindChange = {};
    OnScoreDataChange = {};

    // The starting value is 0, unlike the -1 that a match start writes.
    leaderboardPlayerRank = 0;
    leaderboardOthersScore.reset();
    currentGameMode = KvGameMode::Freekick;
    currentGameStyle = KvGameStyle::Vs;
    currentMissionState.reset();
    oldLevel = 0;
    oldExp = 0;
    currentLeagueNum = 0;
    gamePlayCount = 0;
    playCountAtLastReviewShow = 0;
    _currentStageNum = 0;
    isKeeperPlay = false;
    vsFreekickPlayOrder = 0;
    gameProgress = KvGameProgress::Ready;
    _currentScore = 0;
    _currentOtherScore = 0;
    _currentStageScore = 0;
    _currentCombo = 0;
    _currentWind = 0;
    goalCount = 0;
    scoreBeforeContinue = 0;
    gameStartTime = 0;
    bonusTime = 0;
    rewardsAdContinueNum = 0;
    lastGoalArea = GoalArea::NoHit;
    lastGoalPoint = engine::Vec3(0.f);
    shootCount = 0;
    playerObj.Reset();
    keeperObj.Reset();
    ballObj.Reset();
    swipeObj.Reset();
    endPoint = engine::Vec3(0.f);
    playerSpin = 0;
    playerSpeed = 0;
    dribbleFieldObj.Reset();
    followCam.Reset();
    firstPlayerScoreList.clear();
    secondPlayerScoreList.clear();
}
