#pragma once
// Who the keeper faces: the kick's strength against the keeper's level, by match style. In single
// and mission matches the scene's keeper faces the player; in a versus match the user and the
// generated opponent take turns kicking and keeping, and each side brings its own stats.
#include "game/catalog/KvGameMode.h"

struct KickerStats {
    int power = 0;
    int ballPower = 0;  // power of the ball the side plays with
    int goalKeeping = 0;
};

struct KeeperMatchup {
    int kickStrength = 0;  // c
    int keeperLevel = 1;   // L
};

namespace KeeperMatchups {

KeeperMatchup For(KvGameStyle style, bool userKeeps, const KickerStats& user, const KickerStats& opponent,
                  int sceneKeeperLevel);

// The player's stats from the profile (zeros without one); the ball is the equipped one, with its
// upgraded stats when it has an upgrade record and its catalog stats otherwise.
KickerStats UserStats();
// The generated versus opponent's stats (zeros when there is none).
KickerStats OpponentStats();

}  // namespace KeeperMatchups
