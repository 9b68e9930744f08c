/*
 * Picks the target of a backward kick from two suppliers of points: an installed source function
 * and the list on ShootPointControl. The mode decides which is asked first, and the other is asked
 * only if the first gives nothing.
 */
#include "game/freekick/DribbleShootPoints.h"

#include "game/freekick/ShootPointControl.h"
#include "platform/engine/Random.h"

namespace kick {

namespace {
DribbleShootPoints::Source& TheSource() {
    // Created on first use, so it exists whenever SetSource is called.
    static DribbleShootPoints::Source source;
    return source;
}

std::vector<engine::Vec3> FreekickBackPoints() {
    std::vector<engine::Vec3> out;
    if (ShootPointControl* control = ShootPointControl::Instance())
        for (const auto& p : control->backShootPoint)
            if (p) out.push_back(p->transform()->Position());
    return out;
}
}  // namespace

void DribbleShootPoints::SetSource(Source source) {
    TheSource() = std::move(source);
}

void DribbleShootPoints::ClearSource() {
    TheSource() = nullptr;
}

bool DribbleShootPoints::HasSource() {
    return static_cast<bool>(TheSource());
}

std::vector<engine::Vec3> DribbleShootPoints::BackShootPoints() {
    // The source is run on each call, so the positions are those of this moment.
    return TheSource() ? TheSource()() : std::vector<engine::Vec3>{};
}

std::optional<engine::Vec3> PickBackShootPoint(KvGameMode mode) {
    std::vector<engine::Vec3> points;
    if (mode == KvGameMode::Dribble) {
        points = DribbleShootPoints::BackShootPoints();
        if (points.empty()) points = FreekickBackPoints();
    } else {
        points = FreekickBackPoints();
        if (points.empty()) points = DribbleShootPoints::BackShootPoints();
    }
    if (points.empty()) return std::nullopt;
    // The list is not empty here, and the draw has to stay below its size to be a valid index.
    return points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
}

}  // namespace kick
