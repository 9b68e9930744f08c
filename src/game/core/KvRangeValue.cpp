/*
 * Maps an input to a percentage or a ratio. Locate decides which of the three sections the input
 * falls in, and both getters switch on its answer, so they agree on the boundaries.
 */
#include "game/core/KvRangeValue.h"

#include <algorithm>
#include <cmath>

namespace {

// Where `rangeVal` falls: -1 before, 0 on the line (with the line's position in `t`), 1 after.
int Locate(const KvRangeValue& r, float rangeVal, double& t) {
    // The start is inclusive and the end exclusive. With rangeStart and rangeEnd both 5, input 5
    // passes both tests and counts as after.
    if (rangeVal < static_cast<float>(r.rangeStart)) return -1;
    if (rangeVal < static_cast<float>(r.rangeEnd)) {
        const double span = static_cast<double>(r.rangeEnd) - r.rangeStart;
        t = span == 0 ? 0 : (static_cast<double>(rangeVal) - r.rangeStart) / span;
        t = std::clamp(t, 0.0, 1.0);
        return 0;
    }
    return 1;  // also NaN, which fails both comparisons above
}

}  // namespace

int KvRangeValue::getCurrentValue(float rangeVal) const {
    double t = 0;
    switch (Locate(*this, rangeVal, t)) {
        case -1:
            return beforeValue;
        case 0:
            // With values 100 to 50 over 0 to 4, input 1 gives t = 0.25 and 87.5, returned as 87;
            // getCurrentRatio gives 0.875.
            return static_cast<int>(
                std::trunc(startValue + (static_cast<double>(endValue) - startValue) * t));
        default:
            return afterValue;
    }
}

float KvRangeValue::getCurrentRatio(float rangeVal) const {
    double t = 0;
    switch (Locate(*this, rangeVal, t)) {
        case -1:
            return static_cast<float>(beforeValue / 100.0);
        case 0:
            return static_cast<float>((startValue + (static_cast<double>(endValue) - startValue) * t) /
                                      100.0);
        default:
            return static_cast<float>(afterValue / 100.0);
    }
}
