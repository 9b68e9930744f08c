#pragma once
// The local player as the game-services manager knows them: the signed-in account and the flag
// from the settings. The leaderboard code needs the id to find the player's rows; the full player
// record shared with the versus opponents will take this one's place once it exists.
#include <string>

struct ServicePlayerInfo {
    std::string id;
    std::string name;
    std::string avatarURL;
    std::string flagCode;

    bool operator==(const ServicePlayerInfo&) const = default;
};
