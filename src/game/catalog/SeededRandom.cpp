/*
 * Produces a repeatable stream of 32-bit numbers and scales them to a range. NextBits() advances
 * the state and scrambles its old value; Next() may draw more than once, so the order and the
 * ranges of earlier calls decide what comes later.
 */
#include "game/catalog/SeededRandom.h"

namespace {
// Changing either constant changes the stream of every seed, and with it the decks replayed from
// stored seeds.
constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;
}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // The reference seeding: neighbouring seeds start far apart.
    _state = 0;
    NextBits();
    _state += static_cast<uint64_t>(static_cast<uint32_t>(seed));
    NextBits();
}

uint32_t SeededRandom::NextBits() {
    const uint64_t old = _state;
    _state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for a 32-bit value, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto range = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: the low product below the threshold is the biased sliver.
    const uint32_t threshold = (0u - range) % range;
    // The high half of m is the draw, from 0 to range - 1. For a range of 6 the threshold is 4, so
    // low halves 0 to 3 are drawn again.
    uint64_t m = static_cast<uint64_t>(NextBits()) * range;
    while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(NextBits()) * range;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}
