#pragma once
// Plays one free-kick match headless through the game's own start scene, profile, match scene and
// graphs. The match is set up the way the selection screens set it up (GameData's mode, style,
// league and mission; the opponent created for a versus match) and played with injected swipes,
// by a bot or from a script, one fixed frame at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/MatchRecord.h"
#include "app/sim/SimOptions.h"
#include "app/common/InputScript.h"
#include "app/common/ScriptedInput.h"

namespace sim {

struct MatchSetup {
    KvGameStyle style = KvGameStyle::Single;
    uint32_t seed = 1;
    PlayerKind player = PlayerKind::Bot;
    std::vector<app::ScriptLine> script;
    float skill = 0.7f;
    int league = 0;
    std::string dataDir;  // where the profile is read and saved
    float frameTime = 1.f / 60.f;
    // Stop after this much game time even if the match has not ended.
    float maxGameTime = 900;
};

MatchRecord PlayMatch(const MatchSetup& setup);

// What the screens in front of a match settled: the mission and its goal, or the opponent.
struct MatchEntry {
    std::string mission;
    int missionGoal = 0;
    std::string opponent;  // versus: name and level of the generated opponent
};
// Sets a match of `mode` up as the screens in front of it would (single entry, chained mission,
// versus league with its fee and opponent) and asks the application graph for it. False, with the
// reason in `problems`, when the profile does not allow it.
bool EnterMatch(KvGameMode mode, const MatchSetup& setup, MatchEntry& entry,
                std::vector<std::string>& problems);

// The set-up as a record of either mode shows it.
template <class Record>
void RecordSetup(const MatchSetup& s, Record& rec) {
    rec.style = s.style;
    rec.seed = s.seed;
    rec.player = s.player == PlayerKind::Bot ? "bot" : "script";
    rec.skill = s.player == PlayerKind::Bot ? s.skill : 0;
    rec.league = s.league;
}

// EnterMatch with its entry written into the record. A match that could not be entered leaves the
// profile as it was.
template <class Record>
bool EnterMatchRecorded(KvGameMode mode, const MatchSetup& s, Record& rec) {
    MatchEntry entry;
    const bool entered = EnterMatch(mode, s, entry, rec.problems);
    rec.mission = entry.mission;
    rec.missionGoal = entry.missionGoal;
    rec.opponent = entry.opponent;
    if (!entered) rec.after = rec.before;
    return entered;
}

using app::kMatchMachineName;

}  // namespace sim
