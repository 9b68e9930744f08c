/*
 * Keeps every frame time and works out the average and percentiles on request; with no frames both
 * give 0.
 */
#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace desktop {

double FrameStats::Average() const {
    return _ms.empty() ? 0 : std::accumulate(_ms.begin(), _ms.end(), 0.0) / static_cast<double>(_ms.size());
}

double FrameStats::Percentile(double fraction) const {
    if (_ms.empty()) return 0;
    std::vector<double> sorted = _ms;
    std::sort(sorted.begin(), sorted.end());
    // With 10 times and 0.95 the rank is ceil(9.5) = 10, index 9, the largest; fraction 0 gives
    // the smallest.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace desktop
