#pragma once
// Where a kick away from the goal goes. A downward swipe aims at one of two back shooting points:
// the free-kick scenes hold them on their ShootPointControl; the dribble course, which is built at
// run time, tells them here through a source it installs when its finish is laid out.
#include <functional>
#include <optional>
#include <vector>

#include "game/catalog/KvGameMode.h"
#include "platform/engine/Math.h"

namespace kick {

class DribbleShootPoints {
  public:
    // World positions of the back shooting points of the dribble finish (usually two).
    using Source = std::function<std::vector<engine::Vec3>()>;

    static void SetSource(Source source);
    static void ClearSource();
    static bool HasSource();
    // The source's points; empty without a source.
    static std::vector<engine::Vec3> BackShootPoints();
};

// One back shooting point of `mode`, drawn with equal chance. In Dribble mode the dribble points
// come first; a scene that has none of its own mode's points uses the free-kick ones (or the
// dribble ones the other way round), so a downward swipe still kicks away from the goal. Nullopt
// when no point exists anywhere.
std::optional<engine::Vec3> PickBackShootPoint(KvGameMode mode);

}  // namespace kick
