#pragma once
// A small pseudo-random stream fully determined by an integer seed (PCG32 with a fixed increment),
// for draws that must come out the same on every machine and every standard library: the card
// decks are replayed from the seed stored in the profile.
#include <cstdint>

class SeededRandom {
  public:
    explicit SeededRandom(int32_t seed);

    // A whole number from minInclusive to maxExclusive - 1, without modulo bias; minInclusive when
    // the range is empty.
    int Next(int minInclusive, int maxExclusive);
    uint32_t NextBits();

  private:
    uint64_t _state = 0;
};
