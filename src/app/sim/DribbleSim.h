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

// What the tap bot sees of the running dribble match (the dribble ball, its sideways motion and the
// live blocks of the pool "block"); none while no dribble ball rolls.
std::optional<RunView> ReadRunView();

}  // namespace sim
