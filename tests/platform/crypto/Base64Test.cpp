/*
 * Pins the Base64 encoder and decoder to exact results: known pairs in both directions, the
 * alphabet and line format of long output, and the error text for malformed input. The table tests
 * set a trace per row, so a failure shows which input caused it. A refused text must give a
 * message and no bytes.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"

namespace crypto {
namespace {

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64Encode(ToBytes(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.Ok()) << decoded.Error();
        EXPECT_EQ(ToText(decoded.Value()), c.plain);
    }
}

TEST(Base64, UsesTheStandardAlphabetOnOneLine) {
    Bytes all;
    // Four rounds make 1024 bytes, or 3 * 341 + 1, so the text ends in padding and is long enough
    // for wrapped lines to show.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    }
    std::string text = Base64Encode(all);
    // Each started group of 3 bytes gives 4 characters: (1024 + 2) / 3 * 4 = 342 * 4 = 1368.
    EXPECT_EQ(text.size(), (all.size() + 2) / 3 * 4);
    // The last two characters belong to the URL-safe alphabet, which has - and _ in place of + and
    // /.
    EXPECT_EQ(text.find_first_of("\r\n -_"), std::string::npos);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(text).Value(), all);

    // The bits 11111011 11111111, cut in sixes and filled with zeros, give 62, 63 and 60, which
    // are +, / and 8.
    EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsMalformedTextWithAClearError) {
    struct Case {
        std::string text;
        const char* message;
    };
    // The length is checked before the characters: the 9 character text with a line break fails on
    // its length, while the 8 character one gets as far as the break at position 4.
    const Case cases[] = {
        {"Zm9", "length 3 is not a multiple of 4"},
        {"Zm9vY", "length 5 is not a multiple of 4"},
        {"Zm9v!A==", "invalid character '!' at position 4"},
        {"Zm9v\nYg==", "length 9"},
        {"Zm9v\nYg=", "invalid character byte 0x0a at position 4"},
        {"Zm 9", "invalid character byte 0x20 at position 2"},
        {"-_8=", "invalid character '-' at position 0"},
        {std::string("Zm\0v", 4), "invalid character byte 0x00 at position 2"},
        {"Zg=a", "misplaced padding '=' at position 2"},
        {"Z===", "misplaced padding '=' at position 1"},
        {"====", "misplaced padding '=' at position 0"},
        {"Zg==Zg==", "misplaced padding '=' at position 2"},
        {"\xc3\xa9Zg", "invalid character byte 0xc3 at position 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = Base64Decode(c.text);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find(c.message), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find("Base64"), std::string::npos) << result.Error();
        EXPECT_TRUE(result.Value().empty());
    }
}

}  // namespace
}  // namespace crypto
