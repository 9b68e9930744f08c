#pragma once
#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto::test {

// Test vectors are written in hex; a typo in one must fail loudly rather than test empty input.
inline Bytes Hex(std::string_view hex) {
    auto bytes = FromHex(hex);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error();
    return bytes.Value();
}

inline Bytes RandomBytes(std::mt19937& rng, size_t count) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<uint8_t>(byte(rng));
    return bytes;
}

}  // namespace crypto::test
