#pragma once
// Geometry, combat numbers, rank and list-window helpers.
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace KvUtility {

// Inside or on the ellipse with radii `disX`, `disY` around `centerPos` (z ignored); false for a
// radius of 0 or less.
bool IsEllipseCollision(const engine::Vec3& pos, const engine::Vec3& centerPos, float disX, float disY);
// The point min(attackRadius, distance) from `dealer` towards `suffer`; `dealer` when both coincide.
engine::Vec3 getHitPoint(const engine::Vec3& dealer, const engine::Vec3& suffer, float attackRadius);
float GetBaseDamage(int stage);
float GetDodge(int playerID);
// Position of `current` between `start` and `end`; 1 when they coincide.
double InverseLerpDouble(double start, double end, double current, bool onlyRightDirection, bool clamp1);

// Rank of each score (0 = best): equal scores share a rank and the next rank follows without a gap
// when the input runs from best to worst.
template <class T>
std::vector<int> GetRankBlock(const std::vector<T>& score) {
    std::vector<T> list;
    for (const T& s : score)
        if (list.empty() || !(s == list.back())) list.push_back(s);
    std::stable_sort(list.begin(), list.end(), std::greater<T>());
    std::vector<int> ranks;
    ranks.reserve(score.size());
    for (const T& s : score) {
        auto it = std::lower_bound(list.begin(), list.end(), s, std::greater<T>());
        ranks.push_back(static_cast<int>(it - list.begin()));
    }
    return ranks;
}

// The range [start, end) of at most `windowSize` of `size` items around `windowPos`.
void GetListWindow(int size, int windowSize, int windowPos, int& start, int& end);

void InitIntArray(std::span<int> arr, int value);

// First index of an element equal to `arg`, or -1.
template <class Container, class T>
int getIndexOfArray(const Container& array, const T& arg) {
    int i = 0;
    for (const auto& item : array) {
        if (item == arg) return i;
        ++i;
    }
    return -1;
}

// The element at `index`, or an empty value (nullptr for lists of objects) when out of range.
template <class List>
typename List::value_type getObjectFromList(const List& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return typename List::value_type{};
    return list[static_cast<size_t>(index)];
}

}  // namespace KvUtility
