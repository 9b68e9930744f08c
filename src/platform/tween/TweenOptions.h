#pragma once
// The small option types shared by the tween creators and the tween handles.
#include <functional>

#include "platform/engine/Math.h"

namespace tween {

// How a tween with more than one loop starts each new loop.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // plays the next loop backwards, then forwards again
    Incremental,  // carries on from the end value, adding the same change again
};

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    // Joins the last point back to the start, so the tween ends where it began.
    bool closed = false;
    // Samples per segment used to measure the curve, so the tween moves at an even speed along it
    // (10 is plenty for gentle curves; linear paths need none).
    int resolution = 10;
    // When set, receives every frame the rotation that looks `lookAhead` of the path ahead
    // (a fraction of the path's length, such as 0.01) with `up` as near up as possible.
    std::function<void(const engine::Quat&)> orientation;
    float lookAhead = 0.01f;
    engine::Vec3 up{0.f, 1.f, 0.f};
};

struct ShakeOptions {
    // Shakes per second: 10 over a 1 s shake gives 10 changes of direction.
    int vibrato = 10;
    // How far, in degrees (0..180), each new direction may stray from straight back. 0 shakes
    // to and fro along one line; 180 picks each direction at random.
    float randomness = 90.f;
    // The shakes shrink to nothing by the end; otherwise they keep full strength until the last.
    bool fadeOut = true;
    // Rounds every value to whole numbers (for pixel-aligned UI).
    bool snapping = false;
};

}  // namespace tween
