#pragma once
// What one simulated match leaves behind: its set-up, every kick, every match event in order, the
// result and the profile before and after. Plain data, written out by SimReport.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/catalog/KvGameMode.h"
#include "platform/engine/Math.h"

namespace sim {

struct SwipeRecord {
    int64_t frame = 0;  // frame the finger went down
    std::vector<engine::Vec2> points;
    std::string aim;  // what the bot or the script aimed at
};

struct KickRecord {
    int number = 0;           // shootCount after the kick
    bool byOpponent = false;  // versus: the simulated opponent kicked, the player kept goal
    int64_t frame = 0;        // "SHOOT"
    engine::Vec3 ballStart{0};
    engine::Vec3 target{0};  // GameData.endPoint
    float speed = 0;         // km/h
    float spin = 0;          // degrees
    float wind = 0;
    int wallSize = 0;
    std::optional<SwipeRecord> swipe;
    // At the kick moment.
    bool launched = false;
    engine::Vec3 velocity{0};
    float flightTime = 0;
    float apex = 0;
    float curvePow = 0;
    std::string keeperDive;
    float keeperHitTime = 0;
    engine::Vec3 keeperEnd{0};
    // How it ended.
    std::string event;    // "GOALIN", "NOGOAL", "FENCE" or "" when the ball never reported
    std::string outcome;  // goal, save, wall, post, miss, lost
    std::string area;     // goal area of a goal
    int ring = 0;         // 2 inner circle, 1 outer ring, 0 no target hit
    int points = 0;       // score gained by the kick
    std::optional<engine::Vec3> crossing;  // where the ball crossed the goal line, if it did
};

struct EventRecord {
    int64_t frame = 0;
    std::string event;
    std::string from, to;  // match graph states
};

struct ProfileSnapshot {
    int level = 0, exp = 0, coin = 0, bucks = 0, vsFree = 0;
    long long bestSingleScore = 0, totalSingleScore = 0, totalEarnCoinsFromLeague = 0;
    int singleScoreMission = 0, vsWinsMission = 0;
    int chainedMissionStep = 0;
};

struct MatchRecord {
    KvGameStyle style = KvGameStyle::Single;
    uint32_t seed = 0;
    std::string player;  // "bot" or "script"
    float skill = 0;
    int league = 0;
    std::string opponent;  // versus: name and level of the generated opponent
    std::string mission;   // mission: id and goal
    int missionGoal = 0;
    int vsPlayOrder = 0;

    std::vector<KickRecord> kicks;
    std::vector<EventRecord> events;
    std::vector<std::string> problems;  // what kept the match from ending as it should

    bool finished = false;        // the match graph reached its end
    bool backToMain = false;      // and the result screen led back to the main menu
    int64_t frames = 0;
    float gameTime = 0;
    double matchCpuSeconds = 0;  // from the set-up to the end (varies run to run; not reported)
    int score = 0;
    int goals = 0;
    int shots = 0;
    std::vector<bool> firstKicker, secondKicker;
    bool won = false;  // versus: the player won; mission: the mission was completed
    bool suddenDeath = false;  // versus: the regular kicks ended level
    bool missionComplete = false;
    ProfileSnapshot before, after;
};

}  // namespace sim
