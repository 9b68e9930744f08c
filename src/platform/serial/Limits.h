#pragma once
// Bounds on what reading one stream may cost. Saves and cloud data come from outside the program,
// so a stream can be crafted to nest without end or to make a few bytes stand for gigabytes
// (a null run of 2^31 elements is five bytes); these stop such a stream with an Error instead.
#include <cstddef>

namespace serial {

struct ReadLimits {
    // How deep records may nest inside each other, and how deep the typed layer may descend.
    size_t maxDepth = 64;
    // Bytes of memory that reading may commit: nodes, values, names and strings of the graph, and
    // separately the C++ objects built from it (a shared node read into several values counts each
    // time, which also stops a small graph of shared references from growing exponentially).
    size_t maxAllocation = size_t{64} << 20;
};

// A running total checked before each allocation.
class Budget {
  public:
    explicit Budget(size_t limit) : _limit(limit) {}
    // Throws Error when `bytes` more would pass the limit.
    void Charge(size_t bytes);
    // Charge(count * each) without overflowing.
    void Charge(size_t count, size_t each);
    size_t Used() const { return _used; }

  private:
    size_t _limit;
    size_t _used = 0;
};

}  // namespace serial
