#pragma once
// A piecewise value over a range: `beforeValue` below `rangeStart`, a straight line from
// `startValue` to `endValue` across [rangeStart, rangeEnd), `afterValue` from `rangeEnd` on.
// The values are percentages: getCurrentRatio divides by 100.
#include <cstdint>

struct KvRangeValue {
    int32_t beforeValue = 100;
    int32_t startValue = 100;
    int32_t endValue = 100;
    int32_t afterValue = 100;
    int32_t rangeStart = 0;
    int32_t rangeEnd = 0;

    KvRangeValue() = default;
    KvRangeValue(int32_t b, int32_t f, int32_t t, int32_t a, int32_t s, int32_t e)
        : beforeValue(b), startValue(f), endValue(t), afterValue(a), rangeStart(s), rangeEnd(e) {}

    // The line's value truncated toward zero; a value that is not a number gets `afterValue`.
    int getCurrentValue(float rangeVal) const;
    float getCurrentRatio(float rangeVal) const;
};
