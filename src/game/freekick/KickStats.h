#pragma once
// The stats a kick is made with: the player's own and those of the equipped ball. A ball that has
// been levelled up carries its raised stats in its upgrade record; one without a record kicks with
// its catalog stats.
class UserData;

namespace kick {

struct KickStats {
    int power = 0, spin = 0, accuracy = 0;              // the player's profile
    int ballPower = 0, ballSpin = 0, ballAccuracy = 0;  // the equipped ball

    // Kick speed in km/h: 30 with no stats, each ball point counting twice.
    float Speed() const { return static_cast<float>(power + 2 * ballPower) * 2.f + 30.f; }
    // The widest spin a swipe can give, in degrees.
    int MaxSpin() const { return spin + 2 * ballSpin + 10; }
    // The wind as this kicker feels it: good aim damps it.
    float DampedWind(float wind) const {
        return wind / (static_cast<float>(accuracy + 2 * ballAccuracy) * 0.2667f + 1.f);
    }
};

// The stats of `profile` (all 0 without one).
KickStats StatsOf(const UserData* profile);
// The stats of the profile owner's profile.
KickStats CurrentStats();

}  // namespace kick
