#pragma once
// The waypoints of shakes and punches: offsets from the rest position, the first and last of them
// zero, visited at even steps of time. Random draws come from engine::Random, so a seed replays a
// shake exactly.
#include <vector>

#include "platform/engine/Math.h"

namespace tween {

// A shake of `duration` seconds: max(2, vibrato × duration) steps, each heading roughly back the
// way the last came (within `randomness` degrees), scaled per axis by `strength` (an axis of
// strength 0 never moves). With `fadeOut` the steps shrink evenly to nothing.
std::vector<engine::Vec3> ShakeOffsets(float duration, const engine::Vec3& strength, int vibrato,
                                       float randomness, bool fadeOut);

// A punch: out to `punch`, then back and forth through the rest position with shrinking swings.
// `elasticity` (0..1) is how far each swing passes the rest position, relative to the swing out.
std::vector<engine::Vec3> PunchOffsets(const engine::Vec3& punch, float duration, int vibrato,
                                       float elasticity);

// The offset at normalised time t (clamped to 0..1) along waypoints visited at even steps.
engine::Vec3 SampleOffsets(const std::vector<engine::Vec3>& offsets, float t);

}  // namespace tween
