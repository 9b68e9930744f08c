/*
 * Checks two-key triple DES in ECB mode against known answers, by round trips at lengths around
 * the 8 byte block, and through the errors for wrong sizes and bad padding. Because blocks do not
 * depend on each other, the padding test can cut one block out of a longer ciphertext and decipher
 * it alone.
 */
#include <gtest/gtest.h>

#include <random>

#include "CryptoTestHelpers.h"
#include "platform/crypto/TripleDesEcb.h"

namespace crypto {
namespace {

using test::Hex;

TEST(TripleDesEcb, MatchesKnownAnswers) {
    struct Case {
        const char* name;
        Bytes key;
        Bytes plain;
        // Leading bytes of the expected ciphertext. Only the 8 byte plaintext has a padding block
        // beyond them; the other rows are compared in full.
        Bytes cipherPrefix;
    };
    const Case cases[] = {
        // With K1 == K2 the E-D-E chain collapses to single DES, so the classic DES vector holds.
        {"equal halves are single DES", Hex("133457799bbcdff1133457799bbcdff1"), Hex("0123456789abcdef"),
         Hex("85e813540f0ab405")},
        // Answers of an independent implementation; swapping the halves must change the result.
        {"two distinct halves", Hex("00112233445566778899aabbccddeeff"), ToBytes("Hello"),
         Hex("deaba5fb066afae2")},
        {"halves swapped", Hex("8899aabbccddeeff0011223344556677"), ToBytes("Hello"),
         Hex("9d2dc45deca41cac")},
        // ECB: equal plaintext blocks give equal ciphertext blocks, then a full padding block.
        {"blocks independent", Hex("00112233445566778899aabbccddeeff"), Bytes(16, 'A'),
         Hex("704988fe0f77eb11704988fe0f77eb11de5167551d7ba60f")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cipher = EncryptTripleDesEcb(c.plain, c.key);
        ASSERT_TRUE(cipher.Ok()) << cipher.Error();
        // Padding adds 1 to 8 bytes: Hello gives one block, 8 bytes give two and 16 bytes give
        // three.
        ASSERT_EQ(cipher.Value().size(), (c.plain.size() / 8 + 1) * 8);
        EXPECT_EQ(ToHex(cipher.Value()).substr(0, c.cipherPrefix.size() * 2), ToHex(c.cipherPrefix));
        auto plain = DecryptTripleDesEcb(cipher.Value(), c.key);
        ASSERT_TRUE(plain.Ok()) << plain.Error();
        EXPECT_EQ(plain.Value(), c.plain);
    }
}

TEST(TripleDesEcb, RoundTripsEveryLengthAroundTheBlockSize) {
    std::mt19937 rng(11);
    // The key is drawn once, before the loop, so the lengths differ only in their data. The fixed
    // seed gives the same values on each run with the same standard library.
    Bytes key = test::RandomBytes(rng, 16);
    // 23 bytes are one short of three blocks and get a single pad byte, while 1000 bytes are 125
    // whole blocks and get a padding block of their own.
    for (size_t length : {0, 1, 7, 8, 9, 16, 23, 1000}) {
        SCOPED_TRACE(length);
        Bytes plain = test::RandomBytes(rng, length);
        auto cipher = EncryptTripleDesEcb(plain, key);
        ASSERT_TRUE(cipher.Ok()) << cipher.Error();
        EXPECT_EQ(cipher.Value().size(), (length / 8 + 1) * 8);
        auto back = DecryptTripleDesEcb(cipher.Value(), key);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST(TripleDesEcb, RejectsWrongSizesWithAClearError) {
    const Bytes key = Hex("00112233445566778899aabbccddeeff");
    struct Case {
        const char* name;
        Bytes key;
        Bytes cipher;
        const char* message;
    };
    // Only the 16 byte key form is accepted: an 8 byte key is not doubled and a 24 byte key is not
    // cut short. The key rows use one whole block, so their ciphertext length is not at fault.
    const Case cases[] = {
        {"single DES key", Bytes(8, 1), Bytes(8, 0), "key must be 16 bytes, got 8"},
        {"three-key form", Bytes(24, 1), Bytes(8, 0), "key must be 16 bytes, got 24"},
        {"one byte short", Bytes(15, 1), Bytes(8, 0), "key must be 16 bytes, got 15"},
        {"empty ciphertext", key, {}, "length 0 is not a positive multiple of 8"},
        {"truncated ciphertext", key, Bytes(12, 0), "length 12 is not a positive multiple of 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = DecryptTripleDesEcb(c.cipher, c.key);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find(c.message), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find("3DES-ECB"), std::string::npos) << result.Error();
    }
    // One byte of plaintext is a valid input, so the key size is the reason for this failure.
    EXPECT_FALSE(EncryptTripleDesEcb(ToBytes("x"), Bytes(24, 1)).Ok());
}

// In ECB each block stands alone, so the first block of a longer message, deciphered by itself,
// exposes its plaintext bytes as the would-be padding.
TEST(TripleDesEcb, RejectsBadPadding) {
    const Bytes key = Hex("00112233445566778899aabbccddeeff");
    // An 8 byte plaintext enciphers to 16 bytes, the second block being pure padding. Dropping
    // that block leaves one whose own last bytes are then read as padding.
    auto firstBlockOf = [&](std::string_view plain) {
        Bytes cipher = EncryptTripleDesEcb(ToBytes(plain), key).Value();
        return Bytes(cipher.begin(), cipher.begin() + 8);
    };
    struct Case {
        const char* name;
        std::string plain;
    };
    // H is 0x48, far above the limit of 8. The zero row needs an explicit length, or the string
    // would end before its last byte. In the last row 0x02 asks for two pad bytes, but the one
    // before it is 0x01.
    const Case cases[] = {
        {"last byte is not a pad length", "ABCDEFGH"},
        {"last byte zero", std::string("ABCDEFG\0", 8)},
        {"pad bytes disagree", "ABCDEF\x01\x02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = DecryptTripleDesEcb(firstBlockOf(c.plain), key);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find("invalid PKCS#7 padding"), std::string::npos) << result.Error();
    }
    // The same cut succeeds when the block ends in a valid 02 02, so the failures above come from
    // the padding and not from the missing second block. The two bytes are then removed as
    // padding.
    auto whole = DecryptTripleDesEcb(firstBlockOf("ABCDEF\x02\x02"), key);
    ASSERT_TRUE(whole.Ok()) << whole.Error();
    EXPECT_EQ(ToText(whole.Value()), "ABCDEF");
}

}  // namespace
}  // namespace crypto
