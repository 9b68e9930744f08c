/*
 * Checks DES-CBC against known vectors, by round trips at lengths around the 8 byte block, and
 * through the errors for wrong sizes and bad padding. Encryption results are fed back into
 * decryption, so the two must agree on chaining and padding. The padding test instead keeps one
 * ciphertext fixed and varies the iv.
 */
#include <gtest/gtest.h>

#include <random>

#include "CryptoTestHelpers.h"
#include "platform/crypto/DesCbc.h"

namespace crypto {
namespace {

using test::Hex;

// One known answer. The ciphertext can be longer than cipherPrefix: the 8 byte vector yields 16
// bytes, of which the first 8 are compared, while Hello and its padding fit in one block that is
// compared whole.
struct DesVector {
    const char* name;
    Bytes key;
    Bytes iv;
    Bytes plain;
    Bytes cipherPrefix;  // published vectors are unpadded: the padding block follows them
};

TEST(DesCbc, MatchesPublishedVectors) {
    const DesVector vectors[] = {
        {"stored record keys", ToBytes("b7$w!9k+"), ToBytes("q2*h#5v&"), ToBytes("Hello"),
         Hex("74e2f32468093c70")},
        {"classic single block", Hex("133457799bbcdff1"), Hex("0000000000000000"), Hex("0123456789abcdef"),
         Hex("85e813540f0ab405")},
        {"FIPS 81 CBC example", Hex("0123456789abcdef"), Hex("1234567890abcdef"),
         ToBytes("Now is the time for all "), Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6")},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.name);
        auto cipher = EncryptDesCbc(v.plain, v.key, v.iv);
        ASSERT_TRUE(cipher.Ok()) << cipher.Error();
        // PKCS#7 adds 1 to 8 bytes, so a whole number of blocks still grows by one: 5 bytes give
        // 8, 8 give 16 and 24 give 32.
        ASSERT_EQ(cipher.Value().size(), (v.plain.size() / 8 + 1) * 8);
        EXPECT_EQ(ToHex(cipher.Value()).substr(0, v.cipherPrefix.size() * 2), ToHex(v.cipherPrefix));

        auto plain = DecryptDesCbc(cipher.Value(), v.key, v.iv);
        ASSERT_TRUE(plain.Ok()) << plain.Error();
        EXPECT_EQ(plain.Value(), v.plain);
    }
}

TEST(DesCbc, RoundTripsEveryLengthAroundTheBlockSize) {
    // The fixed seed repeats the same key, iv and data on each run with the same standard library,
    // so a failing length can be run again.
    std::mt19937 rng(7);
    Bytes key = test::RandomBytes(rng, 8);
    Bytes iv = test::RandomBytes(rng, 8);
    // Lengths on both sides of a block edge show whether padding is added and removed correctly;
    // 4099 is 512 blocks and 3 bytes, which exercises a long chain with a partial end.
    for (size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 4099}) {
        SCOPED_TRACE(length);
        Bytes plain = test::RandomBytes(rng, length);
        auto cipher = EncryptDesCbc(plain, key, iv);
        ASSERT_TRUE(cipher.Ok()) << cipher.Error();
        EXPECT_EQ(cipher.Value().size(), (length / 8 + 1) * 8);
        auto back = DecryptDesCbc(cipher.Value(), key, iv);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST(DesCbc, ChainsBlocksSoEqualBlocksEncipherDifferently) {
    Bytes plain(16, 'A');
    auto cipher = EncryptDesCbc(plain, ToBytes("b7$w!9k+"), ToBytes("q2*h#5v&")).Value();
    ASSERT_EQ(cipher.size(), 24u);
    // CBC XORs each plaintext block with the ciphertext block before it, so the two equal blocks
    // of A must come out different. The third block, bytes 16 to 23, is padding and is left out.
    EXPECT_NE(Bytes(cipher.begin(), cipher.begin() + 8), Bytes(cipher.begin() + 8, cipher.begin() + 16));
}

TEST(DesCbc, RejectsWrongSizesWithAClearError) {
    const Bytes key = ToBytes("b7$w!9k+");
    const Bytes iv = ToBytes("q2*h#5v&");
    // Two whole blocks, so the key and iv rows are not refused for their ciphertext length.
    const Bytes block(16, 0);
    struct Case {
        const char* name;
        Bytes key;
        Bytes iv;
        Bytes cipher;
        const char* message;
    };
    const Case cases[] = {
        {"short key", Bytes(7, 1), iv, block, "key must be 8 bytes, got 7"},
        {"long key", Bytes(16, 1), iv, block, "key must be 8 bytes, got 16"},
        {"empty key", {}, iv, block, "key must be 8 bytes, got 0"},
        {"short iv", key, Bytes(7, 1), block, "iv must be 8 bytes, got 7"},
        {"long iv", key, Bytes(9, 1), block, "iv must be 8 bytes, got 9"},
        {"empty ciphertext", key, iv, {}, "length 0 is not a positive multiple of 8"},
        {"truncated ciphertext", key, iv, Bytes(15, 0), "length 15 is not a positive multiple of 8"},
        {"overlong ciphertext", key, iv, Bytes(17, 0), "length 17 is not a positive multiple of 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = DecryptDesCbc(c.cipher, c.key, c.iv);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find(c.message), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find("DES-CBC"), std::string::npos) << result.Error();
        EXPECT_TRUE(result.Value().empty());
    }
    // Encryption must refuse wrong key and iv sizes too. It has no row for a wrong data length,
    // because padding fills up any plaintext.
    EXPECT_FALSE(EncryptDesCbc(block, Bytes(7, 1), iv).Ok());
    EXPECT_FALSE(EncryptDesCbc(block, key, Bytes(9, 1)).Ok());
}

// "Hello" deciphers to 48 65 6c 6c 6f 03 03 03. In CBC the IV is XORed into the first plaintext
// block, so changing IV bytes rewrites the padding precisely without touching the ciphertext.
TEST(DesCbc, ChecksEveryPaddingByte) {
    const Bytes key = ToBytes("b7$w!9k+");
    const Bytes iv = ToBytes("q2*h#5v&");
    const Bytes cipher = Hex("74e2f32468093c70");
    auto withPadding = [&](size_t position, uint8_t wanted) {
        Bytes changed = iv;
        // Positions 5 to 7 decipher to 0x03, so this change turns the byte there into the wanted
        // one. For 0x04 the iv byte changes by 0x03 ^ 0x04 = 0x07, and 0x03 ^ 0x07 = 0x04.
        // Positions 0 to 4 hold the text and would not give the wanted value.
        changed[position] ^= static_cast<uint8_t>(0x03 ^ wanted);
        return DecryptDesCbc(cipher, key, changed);
    };
    struct Case {
        const char* name;
        size_t position;
        uint8_t value;
    };
    // The last byte gives the pad length. In the last two rows it is still 3, so they are caught
    // only if the other two pad bytes are compared as well.
    const Case bad[] = {
        {"zero pad length", 7, 0x00},
        {"pad longer than a block", 7, 0x09},
        {"pad bytes disagree", 5, 0x04},
        {"middle pad byte differs", 6, 0x07},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        auto result = withPadding(c.position, c.value);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find("invalid PKCS#7 padding"), std::string::npos) << result.Error();
    }

    // A last byte of 0x01 is valid padding of one byte, so the two 0x03 bytes before it now count
    // as data and 7 bytes come back.
    auto shorter = withPadding(7, 0x01);
    ASSERT_TRUE(shorter.Ok()) << shorter.Error();
    EXPECT_EQ(ToText(shorter.Value()), std::string("Hello\x03\x03"));
}

}  // namespace
}  // namespace crypto
