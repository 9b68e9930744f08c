#pragma once
// The pointer positions of one swipe, as a finger would draw it: from `from` to `to` over `frames`
// frames, bowed so that the swipe reads back as `spinDeg` degrees of spin. The swipe input measures
// the bow at the middle sample of the path (index count / 2, the first sample being where the finger
// went down), so the path is a curve through that point.
#include <vector>

#include "platform/engine/Math.h"

namespace app {

// frames + 1 points: the first is where the finger goes down, the others one a frame.
std::vector<engine::Vec2> SwipePath(engine::Vec2 from, engine::Vec2 to, float spinDeg, int frames);

// The spin the swipe input reads from a path: the signed bow of the middle sample from the chord,
// as an angle over half the chord (positive bows right of an upward swipe).
float ReadSpin(const std::vector<engine::Vec2>& path);

}  // namespace app
