#pragma once
// Frame times of a run, for the figures printed at exit.
#include <cstddef>
#include <vector>

namespace desktop {

class FrameStats {
  public:
    void Add(double milliseconds) { _ms.push_back(milliseconds); }
    size_t Count() const { return _ms.size(); }
    double Average() const;
    // The smallest time that `fraction` (0..1) of the frames did not exceed (nearest rank).
    double Percentile(double fraction) const;

  private:
    std::vector<double> _ms;
};

}  // namespace desktop
