// The wire forms of single values: decimal text, chars, date kinds, length prefixes and UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "platform/serial/ByteReader.h"
#include "platform/serial/ByteWriter.h"
#include "platform/serial/Error.h"
#include "platform/serial/PrimitiveCodec.h"
#include "platform/serial/Utf8.h"

namespace serial_test {
namespace {

using serial::ByteReader;
using serial::ByteWriter;
using serial::PrimitiveType;
using serial::Value;

// A writer Error passes straight through, which the cases below that expect Encode to throw depend
// on.
std::vector<uint8_t> Encode(const Value& v) {
    ByteWriter out;
    serial::WritePrimitive(out, v);
    return out.Take();
}

// The caller has to name the type, because the encoded bytes carry no tag. The AtEnd check turns
// leftover bytes into a test failure, so a codec that reads too few bytes is caught even when its
// value looks right. If ReadPrimitive throws, the check is skipped and the exception reaches the
// caller.
Value Decode(const std::vector<uint8_t>& bytes, PrimitiveType type) {
    ByteReader in(bytes);
    Value v = serial::ReadPrimitive(in, type);
    EXPECT_TRUE(in.AtEnd());
    return v;
}

TEST(SerialDecimal, TextRoundTripsWithItsScale) {
    // The long values sit on the limits: 2^96 - 1 is the largest coefficient, and 28 is the
    // largest scale. Trailing zeros have to survive, so "-0.50" must not come back as "-0.5".
    for (const char* text : {"0", "-0.50", "12.340", "79228162514264337593543950335",
                             "-7.9228162514264337593543950335", "0.0000000000000000000000000001"}) {
        auto d = serial::Decimal::Parse(text);
        ASSERT_TRUE(d) << text;
        EXPECT_EQ(d->ToString(), text);
    }
    // Accepted spellings that are not canonical: the plus sign goes, a missing leading zero is
    // added, and a bare trailing point leaves scale 0.
    EXPECT_EQ(serial::Decimal::Parse("+.5")->ToString(), "0.5");
    EXPECT_EQ(serial::Decimal::Parse("5.")->ToString(), "5");
    // INT64_MIN has no positive counterpart in int64_t, so its magnitude 2^63 cannot be had by
    // plain negation.
    EXPECT_EQ(serial::Decimal::FromInt64(INT64_MIN).ToString(), "-9223372036854775808");
}

TEST(SerialDecimal, RejectsWhatIsNotADecimal) {
    for (const char* text : {"", "-", ".", "1.2.3", "1e5", " 1", "1 ", "0x10", "--1",
                             "79228162514264337593543950336",       // 2^96
                             "0.00000000000000000000000000001"}) {  // scale 29
        EXPECT_FALSE(serial::Decimal::Parse(text)) << text;
    }
}

TEST(SerialPrimitive, CharIsOneUtf8SequenceOfTheBasicPlane) {
    struct Case {
        char16_t unit;
        std::vector<uint8_t> bytes;
    };
    // One case for each encoded width. U+00E9 splits into the bits 00011 and 101001, giving 0xC3
    // 0xA9; U+FFFF is the highest value one UTF-16 unit can hold.
    for (const Case& c :
         {Case{u'A', {0x41}}, Case{u'\u00e9', {0xC3, 0xA9}}, Case{u'\uffff', {0xEF, 0xBF, 0xBF}}}) {
        EXPECT_EQ(Encode(serial::Char{c.unit}), c.bytes);
        EXPECT_EQ(std::get<serial::Char>(Decode(c.bytes, PrimitiveType::Char)).unit, c.unit);
    }
    for (const std::vector<uint8_t>& bad :
         std::vector<std::vector<uint8_t>>{{0xF0, 0x9F, 0x98, 0x80},  // outside the basic plane
                                           {0xED, 0xA0, 0x80},        // a surrogate
                                           {0xC0, 0x80},              // overlong
                                           {0x80},                    // a lone continuation byte
                                           {0xC3, 0x41}}) {           // broken continuation
        ByteReader in(bad);
        EXPECT_THROW(serial::ReadPrimitive(in, PrimitiveType::Char), serial::Error);
    }
    // A lone surrogate fits in a char16_t but has no UTF-8 form, so writing must fail as well as
    // reading.
    EXPECT_THROW(Encode(serial::Char{0xD800}), serial::Error);
}

TEST(SerialPrimitive, BooleanIsExactlyZeroOrOne) {
    EXPECT_EQ(std::get<bool>(Decode({1}, PrimitiveType::Boolean)), true);
    EXPECT_EQ(std::get<bool>(Decode({0}, PrimitiveType::Boolean)), false);
    EXPECT_THROW(Decode({2}, PrimitiveType::Boolean), serial::Error);
}

TEST(SerialPrimitive, DateTimeKeepsItsKindBitsAndStopsAtTheLastDay) {
    auto local = serial::DateTime::FromTicks(serial::DateTime::kMaxTicks, serial::DateTimeKind::Local);
    auto bytes = Encode(local);
    // The kind fills the top two bits of the 64-bit value. Little-endian order puts those in the
    // last byte, and Local is 2.
    EXPECT_EQ(bytes.back() >> 6, 2);
    auto back = std::get<serial::DateTime>(Decode(bytes, PrimitiveType::DateTime));
    EXPECT_EQ(back.Ticks(), serial::DateTime::kMaxTicks);
    EXPECT_EQ(back.KindBits(), 2u);

    // Kind 3 (local, inside a daylight-saving overlap) is legal and kept.
    serial::DateTime ambiguous{(3ull << 62) | 5};
    EXPECT_EQ(std::get<serial::DateTime>(Decode(Encode(ambiguous), PrimitiveType::DateTime)), ambiguous);

    // One tick too many with kind bits 0, so the tick count alone is the reason for rejection.
    serial::DateTime past{static_cast<uint64_t>(serial::DateTime::kMaxTicks) + 1};
    // Eight 0xFF bytes mean kind 3, which is legal, and ticks of 2^62 - 1, which lie beyond the
    // last day.
    EXPECT_THROW(Decode(std::vector<uint8_t>(8, 0xFF), PrimitiveType::DateTime), serial::Error);
    EXPECT_THROW(Encode(past), serial::Error);
}

TEST(SerialPrimitive, NumbersAreLittleEndianAndBitExact) {
    EXPECT_EQ(Encode(int32_t{0x01020304}), (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(Encode(int16_t{-2}), (std::vector<uint8_t>{0xFE, 0xFF}));
    EXPECT_EQ(Encode(1.0f), (std::vector<uint8_t>{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Encode(serial::TimeSpan{-1}), std::vector<uint8_t>(8, 0xFF));
    // A NaN is unequal even to itself, so the comparison is made on bits; the odd payload shows
    // whether it was replaced by a default NaN.
    double nan = std::bit_cast<double>(0x7FF8DEADBEEF0001ull);
    EXPECT_EQ(std::bit_cast<uint64_t>(std::get<double>(Decode(Encode(nan), PrimitiveType::Double))),
              0x7FF8DEADBEEF0001ull);
}

TEST(SerialLengthPrefix, SevenBitGroupsAtEveryWidth) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Lengths on both sides of each step in prefix size. 128 has low group 0, written as 0x80 with
    // the continuation bit, then 1; 16383 is 127 + 127 * 128, giving 0xFF 0x7F.
    for (const Case& c : {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}},
                          Case{16383, {0xFF, 0x7F}}, Case{16384, {0x80, 0x80, 0x01}}}) {
        std::string text(c.length, 'q');
        ByteWriter out;
        out.LengthPrefixedString(text);
        std::vector<uint8_t> bytes = out.Take();
        // Has to stop the test on failure: std::equal below reads prefix.size() bytes from the
        // output without checking its length.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        ByteReader in(bytes);
        EXPECT_EQ(in.LengthPrefixedString(), text);
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(SerialLengthPrefix, RejectsOverlongAndOversizedLengths) {
    // The fifth byte contributes from bit 28 upwards, so 0x08 there is 8 * 2^28 = 2^31, one above
    // the int32 maximum.
    for (const std::vector<uint8_t>& bad : std::vector<std::vector<uint8_t>>{
             {0x80, 0x80, 0x80, 0x80, 0x08},  // 2^31: does not fit an int32 length
             {0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // more than 32 bits
             {0x80, 0x80},                    // input ends inside the prefix
             {0x05, 'a', 'b'}}) {             // text runs past the end
        ByteReader in(bad);
        EXPECT_THROW(in.LengthPrefixedString(), serial::Error);
    }
}

TEST(SerialUtf8, AcceptsWellFormedTextOnly) {
    EXPECT_TRUE(serial::IsValidUtf8(""));
    EXPECT_TRUE(serial::IsValidUtf8("ascii \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"));
    // In order: a cut-off sequence, two overlong forms, the surrogate U+D800, U+110000 just past
    // the last code point, a byte UTF-8 does not use, and a lone continuation byte.
    for (const char* bad :
         {"\xc3", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff", "\x80"}) {
        EXPECT_FALSE(serial::IsValidUtf8(bad)) << bad;
    }
    // The writer validates too: 0xC3 announces a second byte, and '(' is not a continuation byte.
    ByteWriter out;
    EXPECT_THROW(out.LengthPrefixedString("\xc3("), serial::Error);
}

}  // namespace
}  // namespace serial_test
