#pragma once
// The upgrade state of one owned item with stats (a ball): its level, the experience towards the
// next one and its current stats, which start from the catalog's and are raised by the upgrade
// screens.
#include "game/core/GuardedNumber.h"

namespace serial {
template <class T>
struct Describe;
}

class ItemUpgradeInfo {
  public:
    static constexpr int kTopLevel = 5;  // stored levels run 0 to 5, shown 1 to KvConst::maxBallLevel

    ItemUpgradeInfo() = default;
    // Level 0 with no experience and the given stats.
    ItemUpgradeInfo(int power, int spin, int accuracy, int goalKeeping)
        : _power(power), _spin(spin), _accuracy(accuracy), _goalKeeping(goalKeeping) {}

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    int Exp() const { return _exp; }
    void SetExp(int exp) { _exp = exp; }
    int Power() const { return _power; }
    void SetPower(int v) { _power = v; }
    int Spin() const { return _spin; }
    void SetSpin(int v) { _spin = v; }
    int Accuracy() const { return _accuracy; }
    void SetAccuracy(int v) { _accuracy = v; }
    int GoalKeeping() const { return _goalKeeping; }
    void SetGoalKeeping(int v) { _goalKeeping = v; }

    // One upgrade experience; true when it made the item level up. Nothing at the top level. The
    // stats stay as they are.
    bool ExpUp();
    // Upgrade experience from `targetLevel` to the next.
    static int GetRequireExpForLevel(int targetLevel);

  private:
    friend struct serial::Describe<ItemUpgradeInfo>;
    GuardedInt _level;
    GuardedInt _exp;
    GuardedInt _power;
    GuardedInt _spin;
    GuardedInt _accuracy;
    GuardedInt _goalKeeping;
};
