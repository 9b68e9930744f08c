#pragma once
// What one simulated dribble match leaves behind: every run (stage) with how it ended and its final
// shot, every row passed, the opponent's score over time in versus, every match event, the result
// and the profile before and after. Plain data, written out by DribbleReport.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/MatchRecord.h"

namespace sim {

struct DribbleShotRecord {
    int64_t frame = 0;       // the swipe's "SHOOT"
    engine::Vec3 ball{0};    // where the shot ball lay
    engine::Vec3 target{0};  // GameData.endPoint
    float speed = 0;         // km/h as the swipe asked; the dribble finish doubles it in flight
    float spin = 0;
    std::optional<SwipeRecord> swipe;
    std::string keeperDive;
    std::string event;    // "GOALIN", "NOGOAL" or "" when the ball never reported
    std::string outcome;  // goal, save, post, miss, lost
    std::string area;     // goal area of a goal
};

struct DribbleRunRecord {
    int stage = 0;  // CurrentStageNum of the run
    int64_t startFrame = 0;
    int64_t endFrame = 0;
    int startStageScore = 0;  // above 0 only after a continue
    int rows = 0;             // rows passed in this run
    int passPoint = 0;        // rows the stage asks for (single and mission)
    // block, side, fall (the ball ended the run), goal, miss (the final shot), won (versus race
    // won while running), "" when the match stopped first.
    std::string end;
    int64_t shootLineFrame = -1;
    std::optional<DribbleShotRecord> shot;
};

struct RowRecord {
    int64_t frame = 0;
    int stage = 0;
    int stageScore = 0;
    int score = 0;
    float x = 0;  // the ball across the course as it passed
};

struct OpponentScoreRecord {
    int64_t frame = 0;
    int other = 0;  // CurrentOtherScore after the change
    int own = 0;    // CurrentScore then
};

struct DribbleRecord {
    KvGameStyle style = KvGameStyle::Single;
    uint32_t seed = 0;
    std::string player;
    float skill = 0;
    int league = 0;
    std::string opponent;
    std::string mission;
    int missionGoal = 0;

    std::vector<DribbleRunRecord> runs;
    std::vector<RowRecord> rows;
    std::vector<OpponentScoreRecord> opponentScores;
    std::vector<int64_t> taps;  // frames a steering tap went down
    std::vector<EventRecord> events;
    std::vector<std::string> problems;

    bool finished = false;
    bool backToMain = false;
    int64_t frames = 0;
    float gameTime = 0;
    double matchCpuSeconds = 0;  // varies run to run; not reported
    int score = 0;
    int stageNum = 0;
    int otherScore = 0;
    // Versus: the opponent stopped running on its own (a crash), not because the race was over.
    bool opponentCrashed = false;
    int64_t opponentCrashFrame = -1;
    bool won = false;  // versus: the player won; mission: the mission was completed
    bool missionComplete = false;
    ProfileSnapshot before, after;
};

}  // namespace sim
