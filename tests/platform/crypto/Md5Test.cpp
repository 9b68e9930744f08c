/*
 * Checks MD5 digests, as raw bytes and as hex, against well-known test strings, and shows that the
 * input ends at its byte count and not at a zero byte.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Md5.h"

namespace crypto {
namespace {

TEST(Md5, MatchesTheReferenceTestSuite) {
    struct Case {
        const char* input;
        const char* digest;
    };
    // The 62 and 80 character inputs take two 64 byte blocks. After 62 bytes there is no room left
    // for the 9 bytes of end marker and length, so the padding spills over.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Bytes digest = Md5(ToBytes(c.input));
        EXPECT_EQ(digest.size(), kMd5Size);
        EXPECT_EQ(ToHex(digest), c.digest);
        EXPECT_EQ(Md5Hex(ToBytes(c.input)), c.digest);
    }
}

TEST(Md5, HashesRawBytesNotText) {
    // A zero byte must be hashed like any other, not end the input.
    Bytes withZero{'a', 0x00, 'b'};
    // Hashing that stopped at the zero byte would see just the a, and the two digests would be
    // equal.
    EXPECT_NE(Md5Hex(withZero), Md5Hex(ToBytes("a")));
    EXPECT_EQ(Md5Hex(withZero), "70350f6027bce3713f6b76473084309b");
}

}  // namespace
}  // namespace crypto
