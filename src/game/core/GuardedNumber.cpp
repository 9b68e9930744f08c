#include "game/core/GuardedNumber.h"

namespace kv {

uint64_t NextGuardKey() {
    // splitmix64 over a counter started from this process's address layout: keys differ between
    // runs and between instances, and no seeding can make them predictable from the game's side.
    static uint64_t state = reinterpret_cast<uintptr_t>(&state) * 0x9E3779B97F4A7C15ull;
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace kv
