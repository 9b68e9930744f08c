/*
 * Checks the conversions between bytes, hex and text, including malformed hex and bytes that a C
 * string could not carry.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Bytes.h"

namespace crypto {
namespace {

TEST(Bytes, HexRoundTripsEveryByteValueAndAcceptsBothCases) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    std::string hex = ToHex(all);
    EXPECT_EQ(hex.substr(0, 8), "00010203");
    // These digits stand for the bytes 254 and 255, and they also fix the output as lowercase.
    EXPECT_EQ(hex.substr(hex.size() - 4), "feff");
    EXPECT_EQ(FromHex(hex).Value(), all);

    EXPECT_EQ(FromHex("DeadBEEF").Value(), (Bytes{0xde, 0xad, 0xbe, 0xef}));
    EXPECT_TRUE(FromHex("").Ok());
}

TEST(Bytes, MalformedHexIsAnErrorNamingTheProblem) {
    auto odd = FromHex("abc");
    EXPECT_FALSE(odd.Ok());
    EXPECT_NE(odd.Error().find("odd"), std::string::npos) << odd.Error();
    EXPECT_TRUE(odd.Value().empty());

    auto bad = FromHex("00g0");
    EXPECT_FALSE(bad.Ok());
    // Positions count hex digits from 0, so the g is at 2, although it belongs to byte 1.
    EXPECT_NE(bad.Error().find("position 2"), std::string::npos) << bad.Error();
}

TEST(Bytes, TextConversionKeepsEmbeddedZerosAndHighBytes) {
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after the a.
    std::string text("a\0\xc3\xa9", 4);
    Bytes bytes = ToBytes(text);
    EXPECT_EQ(bytes, (Bytes{'a', 0x00, 0xc3, 0xa9}));
    EXPECT_EQ(ToText(bytes), text);
}

}  // namespace
}  // namespace crypto
