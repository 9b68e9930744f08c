#pragma once
// The daily chained mission a Mission-style match is played for, as the match sees it: which
// mission (the id its progress is kept under in the profile) and the goal that wins it. The
// progress itself stays in the profile's mission record, which is the one place that changes it.
#include <string>

struct MatchMission {
    std::string id;
    int goal = 0;

    bool operator==(const MatchMission&) const = default;
};
