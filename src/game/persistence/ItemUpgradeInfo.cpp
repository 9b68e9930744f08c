/*
 * Counts upgrade experience one point at a time, against the ball curve.
 */
#include "game/persistence/ItemUpgradeInfo.h"

#include "game/persistence/ExperienceCurve.h"

bool ItemUpgradeInfo::ExpUp() {
    if (Level() > kTopLevel - 1) return false;
    const int need = GetRequireExpForLevel(Level());
    ++_exp;
    if (Exp() < need) return false;
    // At level 0 the need is 2: the second point leaves experience 0, level 1.
    _exp -= need;
    ++_level;
    return true;
}

int ItemUpgradeInfo::GetRequireExpForLevel(int targetLevel) {
    return ExperienceCurve::BallRequireExpForLevel(targetLevel);
}
