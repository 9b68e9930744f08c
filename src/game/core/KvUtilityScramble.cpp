/*
 * Shifts a number by a constant and then mixes it, by XOR for integers and by multiplication for
 * floating-point values. Each decrypt undoes the two steps in reverse order, so both directions
 * must share the constants above them.
 */
#include <cstdint>

#include "game/core/KvUtilityScramble.h"

namespace KvUtility {
namespace {

constexpr uint32_t kOffset = 7;   // A
constexpr uint32_t kMask = 0xA5;  // M: eight bits held in a 32-bit int
constexpr int kFactor = 3;        // F

}  // namespace

int encryptInt(int k) {
    // Adding in unsigned arithmetic makes overflow wrap instead of being undefined: 1 gives 8,
    // then 173.
    return static_cast<int>((static_cast<uint32_t>(k) + kOffset) ^ kMask);
}
int decryptInt(int k) {
    return static_cast<int>((static_cast<uint32_t>(k) ^ kMask) - kOffset);
}

float encryptFloat(float k) {
    return (k + static_cast<float>(kOffset)) * static_cast<float>(kFactor);
}
float decryptFloat(float k) {
    return k / static_cast<float>(kFactor) - static_cast<float>(kOffset);
}

double encryptDouble(double k) {
    return (k + kOffset) * kFactor;
}
double decryptDouble(double k) {
    return k / kFactor - kOffset;
}

}  // namespace KvUtility
