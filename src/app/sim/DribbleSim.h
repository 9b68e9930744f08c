#pragma once
// Plays one dribble match headless through the game's own start scene, profile, dribble scene and
// graphs. The match is set up the way the screens in front of it set it up and played with
// injected taps and the final swipe, by the tap bot or from a script, one fixed frame at a time.
#include <optional>

#include "app/sim/DribbleRecord.h"
#include "app/sim/MatchSim.h"
#include "app/sim/TapBot.h"

namespace sim {

DribbleRecord PlayDribble(const MatchSetup& setup);

// The dribble run alone, for the benchmark: the match is played as PlayDribble plays it, and once
// the run has begun `seconds` of it are stepped and the scene's size noted once a second. The
// player plays it first with its input recorded; the figure is the CPU time of the same run played
// again from that recording, measured over the whole run at once (so the player's thinking is not
// in it, and the clock is read twice instead of twice a frame). It holds the engine's steps and the
// simulator's feeding and record keeping between them, without the once-a-second counting.
struct RunSample {
    float time = 0;        // seconds into the run
    int objects = 0;       // scene objects, parked pool instances included
    int activeObjects = 0; // of those, the ones active in the scene
    int liveBlocks = 0;    // blocks out on the course
    int pooledBlocks = 0;  // block instances the pool holds, out or parked
    int tiles = 0;
};
struct RunTiming {
    double stepCpuSeconds = 0;
    int64_t frames = 0;
    int rows = 0;
    bool ranOut = false;    // the run ended before the time was up
    bool diverged = false;  // the replayed run was not the recorded one
    std::vector<RunSample> samples;
};
RunTiming TimeDribbleRun(const MatchSetup& setup, float seconds);

// What the tap bot sees of the running dribble match (the dribble ball, its sideways motion and the
// live blocks of the pool "block"); none while no dribble ball rolls.
std::optional<RunView> ReadRunView();

}  // namespace sim
