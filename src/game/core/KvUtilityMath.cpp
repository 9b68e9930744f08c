/*
 * Holds stateless calculations for hit tests, damage figures, interpolation and list windows.
 * Degenerate input such as a zero radius, coinciding points or an empty interval is answered
 * before any division.
 */
#include "game/core/KvUtilityMath.h"

#include <cmath>

namespace KvUtility {

bool IsEllipseCollision(const engine::Vec3& pos, const engine::Vec3& centerPos, float disX, float disY) {
    if (disX <= 0 || disY <= 0) return false;
    const float dx = pos.x - centerPos.x;
    const float dy = pos.y - centerPos.y;
    return dx * dx / (disX * disX) + dy * dy / (disY * disY) <= 1.f;
}

engine::Vec3 getHitPoint(const engine::Vec3& dealer, const engine::Vec3& suffer, float attackRadius) {
    const engine::Vec3 d = suffer - dealer;
    const float distance = glm::length(d);
    if (distance <= 0) return dealer;
    // Capping at the distance keeps the point from passing the target: at distance 10, radius 3
    // gives a point 3 away and radius 12 gives the target itself.
    return dealer + d / distance * std::fmin(attackRadius, distance);
}

float GetBaseDamage(int stage) {
    // The base jumps at stage 5: stage 4 gives 23 and stage 5 gives 40.
    return stage < 5 ? 15.f + 2.f * stage : 30.f + 2.f * stage;
}

float GetDodge(int /*playerID*/) {
    return 50.5f;
}

double InverseLerpDouble(double start, double end, double current, bool onlyRightDirection, bool clamp1) {
    if (start == end) return 1;
    double lo = start, hi = end;
    // For start 10, end 0 and current 2 the result is 0.8, or 0.2 once the ends are swapped.
    if (onlyRightDirection && start > end) std::swap(lo, hi);
    double t = (current - lo) / (hi - lo);
    if (clamp1) t = std::fmax(0.0, std::fmin(1.0, t));
    return t;
}

void GetListWindow(int size, int windowSize, int windowPos, int& start, int& end) {
    if (windowSize >= size) {
        start = 0;
        end = size;
        return;
    }
    const int a = (windowSize + 1) / 2;  // windowSize is below size here, so not negative in practice
    const int b = windowSize / 2;
    // With 10 items and a window of 5, a is 3 and b is 2: position 2 gives [0, 5), position 5
    // gives [2, 7) and position 9 gives [5, 10).
    if (windowPos - a < 0) {
        start = 0;
        end = windowSize;
    } else if (windowPos + b - 1 < size) {
        start = windowPos - a;
        end = windowPos + b;
    } else {
        start = size - windowSize;
        end = size;
    }
}

void InitIntArray(std::span<int> arr, int value) {
    std::fill(arr.begin(), arr.end(), value);
}

}  // namespace KvUtility
