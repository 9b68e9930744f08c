#pragma once
// The fixed numbers and names that the rules, the economy and the save file share.
//
// The cipher key and initialisation vector of stored records and the seed word of the enciphered
// preferences are not here: they are settings (content/config/security.json, overridable from the
// data directory) that SecuritySettings reads.
#include <optional>
#include <string>
#include <string_view>

#include "game/catalog/KvGameMode.h"

struct KvConst {
    static constexpr std::string_view resourceFileDataPath = "data/";  // shipped default records
    static constexpr std::string_view fileExtString = ".bytes";        // extension of stored records
    static constexpr int dataVer = 0;            // profile version written before each save
    static constexpr int resourceLifeCount = 2;  // unloads a cached resource survives after its last use

    static constexpr int maxLevel = 16;      // top player level shown; stored levels run 0 to 15
    static constexpr int maxBallLevel = 6;   // top ball level shown; stored upgrade levels run 0 to 5
    static constexpr int maxBallStat = 5;    // top value of a ball stat
    static constexpr int maxPlayerStat = 5;  // top value of a player stat point
    static constexpr int dailyRandomCardCount = 3;

    static constexpr int expPerGoal = 5;  // free kick: per goal at the end of a match
    static constexpr int expPerPass = 1;  // dribble: per row passed
    static constexpr int coinPerGoal = 10;
    static constexpr int coinPerPass = 2;
    static constexpr int dribbleFirstPassScore = 5;    // rows to clear the first single dribble stage
    static constexpr int dribbleAddScore = 4;          // rows added for each further stage
    static constexpr float freekickSingleTime = 60.f;  // seconds
    static constexpr float freekickBonusTime = 15.f;   // seconds

    static constexpr int rewardAdBuckIntervalMin = 30;  // minutes between two free-bucks rewards
    static constexpr int RewardAdBucksReward = 5;       // bucks per such reward
    static constexpr int itemOverlapRewardCoin = 200;   // coins for a drawn item already owned

    // The feedback mail's address, subject and body: settings in content/config/contact.json, read
    // at each use so that they follow the content folder. A missing or damaged file leaves the
    // values built into the game ("-", "-", "contents : ") and is reported with one line on stderr.
    static const std::string& email();
    static const std::string& emailSubject();
    static const std::string& emailBody();
    static constexpr std::string_view reviewURL = "market://details?id=com.example.soccerswipe";

    static constexpr int maxAttendance = 7;
    static constexpr int attendanceGiftBucks = 10;
    static constexpr int itemAdFreeUseCount = 1;
    static constexpr float ratePopTime = 300.f;      // seconds
    static constexpr float soundDisableTime = 0.5f;  // seconds
    static constexpr float loadingTime = 0.5f;       // seconds
    static constexpr float defaultAirgunTime = 5.f;  // seconds
    static constexpr int rewardTime = 3;

    // Leaderboards of the game-services client: versus boards rank the coins won in leagues, the
    // others the best single score.
    static constexpr std::string_view leaderboardFreekickVs = "leaderboard_freekick_versus";
    static constexpr std::string_view leaderboardFreekickSingle = "leaderboard_freekick_single";
    static constexpr std::string_view leaderboardDribbleVs = "leaderboard_dribble_versus";
    static constexpr std::string_view leaderboardDribbleSingle = "leaderboard_dribble_single";

    // The board of a mode and style: Mission shares the Single board. None for an unknown mode.
    static std::optional<std::string> GetLeaderboardID(KvGameMode gameMode, KvGameStyle gameStyle);
};
