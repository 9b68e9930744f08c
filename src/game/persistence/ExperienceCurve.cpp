#include "game/persistence/ExperienceCurve.h"

#include <cmath>
#include <limits>

namespace ExperienceCurve {

int RequireExp(float a, float c, int level) {
    // The powers go through double and back, as the engine's float power function does.
    const float upper =
        static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(level) + 1.0));
    const float lower = static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(level)));
    const float need = c * (upper - 1.f) - c * (lower - 1.f);
    // Far up the curve the powers overflow and their difference is no number: more than anyone has.
    if (std::isnan(need) || std::isinf(upper)) return std::numeric_limits<int>::max();
    if (need >= 2147483648.f) return std::numeric_limits<int>::max();
    if (need <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(std::nearbyint(need));  // the default rounding mode is half to even
}

int PlayerRequireExpForLevel(int level) {
    return RequireExp(1.58335f, 342.84735f, level);
}

int BallRequireExpForLevel(int level) {
    return RequireExp(1.33f, 6.060606f, level);
}

}  // namespace ExperienceCurve
