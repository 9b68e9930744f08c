/*
 * Checks that the scrambling helpers for int, float and double undo themselves. Integers must
 * return exactly, while reals may differ by a rounding error that grows with their size.
 */
#include "game/core/KvUtilityScramble.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

TEST(KvUtilityScramble, IntRoundTripsOverTheWholeRange) {
    // A stride coprime with 2^32 touches every residue class of the low bits; the ends are
    // where wrapping arithmetic matters.
    for (int64_t k = INT_MIN; k <= INT_MAX; k += 65521) {
        const int v = static_cast<int>(k);
        ASSERT_EQ(KvUtility::decryptInt(KvUtility::encryptInt(v)), v);
    }
    for (int v : {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 7, INT_MAX}) {
        EXPECT_EQ(KvUtility::decryptInt(KvUtility::encryptInt(v)), v) << v;
        // Undoing in both orders shows that the two functions are true inverses at the ends of the
        // range.
        EXPECT_EQ(KvUtility::encryptInt(KvUtility::decryptInt(v)), v) << v;
    }
    EXPECT_NE(KvUtility::encryptInt(100), 100);
}

TEST(KvUtilityScramble, RealsRoundTripWithinRoundingError) {
    for (float v : {0.f, 1.f, -1.f, 0.1f, 123.456f, -98765.4f, 3.0e7f}) {
        const float back = KvUtility::decryptFloat(KvUtility::encryptFloat(v));
        // The tolerance follows the magnitude, and the added 8 keeps it above zero for small
        // values: at v = 0 it is 3.2e-6.
        EXPECT_NEAR(back, v, 4e-7f * (std::fabs(v) + 8.f)) << v;
        EXPECT_NE(KvUtility::encryptFloat(v), v);
    }
    for (double v : {0.0, 0.1, -2.5, 1e12, -7.25e-3}) {
        const double back = KvUtility::decryptDouble(KvUtility::encryptDouble(v));
        EXPECT_NEAR(back, v, 1e-15 * (std::fabs(v) + 8.0)) << v;
    }
}

}  // namespace
