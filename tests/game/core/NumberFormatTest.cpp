/*
 * Pins a number formatter that follows .NET format strings: standard letters such as N, D and P,
 * custom digit pictures, and composite strings with numbered items. The tables feed one value at a
 * time through a small dispatcher that picks the composite or the plain entry point. Separate
 * tests cover item syntax and the inputs that must throw.
 */
#include "game/core/NumberFormat.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* format;  // a composite string, or a plain format when `plain`
    kv::FormatArg value;
    const char* expected;
    bool plain = false;
};

std::string Apply(const Row& r) {
    // The plain entry point takes the value first, the composite one the format first.
    return r.plain ? kv::FormatValue(r.value, r.format) : kv::Format(r.format, r.value);
}

// One row per format the game's screens and data use, plus the roundings that tell a correct
// implementation from a lookalike (half away from zero, 15/7-digit reduction, carries).
TEST(NumberFormat, EveryFormTheGameUses) {
    // Rounding works on the decimal digits, not the binary value: 2.675 is stored slightly low,
    // yet must give "2.68". A carry can add a digit and a group, as 999.5 gives "1,000". A
    // negative that rounds to zero loses its sign, so -0.04 gives "0.0". For D2 the width counts
    // digits only, so -5 becomes "-05".
    const std::vector<Row> rows = {
        {"{0}", 42, "42"},
        {"{0:n0}", 1234567, "1,234,567"},
        {"{0:N0}", 1234.5, "1,235"},
        {"{0:N0}", -1234.5, "-1,235"},
        {"{0:N0}", 999.5f, "1,000"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D2}", 123, "123"},
        {"{0:D}", 7, "7"},
        {"{0:000}", 1, "001"},
        {"{0:000}", 1234, "1234"},
        {"{0:0.0}", 2.25, "2.3"},
        {"{0:0.0}", 99.96, "100.0"},
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:0.0}", 56.8f, "56.8"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 7.5, "08"},
        {"{0:0.00}", 2.675, "2.68"},
        {"{0:p1}", 0.123f, "12.3 %"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 12, "12"},
        {"{0:#,##0}", 0, "0"},
        {"N0", 1234.5, "1,235", true},
        {"N2", 1234.567, "1,234.57", true},
        {"N2", 5, "5.00", true},
        {"D2", 3, "03", true},
        {"F1", 2.45, "2.5", true},
        {"F1", 7, "7.0", true},
        {"P1", 0.5, "50.0 %", true},
        {"p1", -0.1234, "-12.3 %", true},
        {"0.0", 5, "5.0", true},
        {"00", 3, "03", true},
        {"0.#", 1.5f, "1.5", true},
        {"0.#", 10.f, "10", true},
    };
    for (const Row& r : rows) EXPECT_EQ(Apply(r), r.expected) << r.format;
    EXPECT_EQ(kv::Format("{0}/{1}", 3, 5), "3/5");
    EXPECT_EQ(kv::Format("+{0}x{1:0.0}<size=18>(combo {2})</size>", 300, 1.5f, 2),
              "+300x1.5<size=18>(combo 2)</size>");
    // The colon inside an item starts its format, so each index pads its own argument: 7 becomes
    // "07" and 1 becomes "01".
    EXPECT_EQ(kv::Format("char{0:00},uUp{1:00},ball{2:00}", 7, 30, 1), "char07,uUp30,ball01");
}

TEST(NumberFormat, DefaultTexts) {
    // An empty format reduces a double to 15 digits, which turns 0.1 + 0.2 into "0.3", and a float
    // to 7, which turns 16777216 into "1.677722E+07"; "R" keeps enough digits to read the same
    // value back. Exponents start at 1E+15 for doubles and below 0.0001. The smallest int64 has no
    // positive counterpart, so its digits cannot come from plain negation. Text ignores a numeric
    // format.
    const std::vector<Row> rows = {
        {"", 0.1 + 0.2, "0.3", true},
        {"", 0.1f, "0.1", true},
        {"", 2.5, "2.5", true},
        {"", 123456789.0, "123456789", true},
        {"", 1e15, "1E+15", true},
        {"", 0.0001, "0.0001", true},
        {"", 1e-5, "1E-05", true},
        {"", -0.0, "0", true},
        {"", 16777216.f, "1.677722E+07", true},
        {"", std::numeric_limits<int64_t>::min(), "-9223372036854775808", true},
        {"", std::numeric_limits<uint64_t>::max(), "18446744073709551615", true},
        {"", std::numeric_limits<double>::quiet_NaN(), "NaN", true},
        {"N0", -std::numeric_limits<double>::infinity(), "-Infinity", true},
        {"R", 0.1 + 0.2, "0.30000000000000004", true},
        {"R", 0.1f, "0.1", true},
        {"G3", 12345, "1.23E+04", true},
        {"E2", 1234, "1.23E+003", true},
        {"e1", -0.00012, "-1.2e-004", true},
        {"", true, "True", true},
        {"N0", std::string("text"), "text", true},
    };
    for (const Row& r : rows) EXPECT_EQ(Apply(r), r.expected) << r.format << " -> " << r.expected;
}

TEST(NumberFormat, PictureFormats) {
    // Sections are positive, negative and zero, and a negative section drops the automatic minus:
    // -5 gives "(5)". Each comma after the last digit place divides by 1000, so "#,##0,K" turns
    // 1234567 into 1234.567 and then "1,235K". A bare percent sign multiplies by 100, a quoted one
    // is plain text. Digits fill the places from the right around literals, giving "12-34". '#'
    // shows no padding zero, so zero itself gives an empty string.
    const std::vector<Row> rows = {
        {"0;(0);zero", -5, "(5)", true},
        {"0;(0);zero", 0, "zero", true},
        {"0;(0);zero", 5, "5", true},
        {"0.0;(0.0);zero", 0.01, "zero", true},  // rounds to zero: the zero section wins
        {"0;;zero", -5, "-5", true},             // empty negative section: first section with a sign
        {"0,,", 1234567, "1", true},
        {"#,##0,K", 1234567, "1,235K", true},
        {"0.00E+00", 1234.5, "1.23E+03", true},
        {"0.0e0", 0.00042, "4.2e-4", true},
        {"0'%'", 5, "5%", true},
        {"\\#0", 5, "#5", true},
        {"0%", 0.25, "25%", true},
        {"00-00", 1234, "12-34", true},
        {"#", 0, "", true},
        {"#.##", 0.5, ".5", true},
        {"0.##", 2.0, "2", true},
        {"0.##", 2.105, "2.11", true},
        {"#0.0#", 3.14159, "3.14", true},
        {"0000", -12, "-0012", true},
    };
    for (const Row& r : rows) EXPECT_EQ(Apply(r), r.expected) << r.format << " -> " << r.expected;
}

TEST(NumberFormat, CompositeSyntax) {
    // A positive width pads on the left and a negative one on the right, here three spaces either
    // way.
    EXPECT_EQ(kv::Format("{0,5}|{0,-5}|", 42), "   42|42   |");
    // Read from the left: an escaped brace, the item {0}, then an escaped closing brace.
    EXPECT_EQ(kv::Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(kv::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(kv::Format("no items"), "no items");
    // Padding comes after formatting: "2.5" has three characters and gets one space.
    EXPECT_EQ(kv::Format("{0,4:0.0}", 2.5), " 2.5");
}

TEST(NumberFormat, MalformedInputThrows) {
    const std::vector<std::pair<const char*, const char*>> composites = {
        {"{0", "unclosed"},
        {"{1}", "index past the arguments"},
        {"a}b", "lone closing brace"},
        {"{x}", "no index"},
        {"{0,}", "no alignment"},
        {"{0:{}", "brace inside the format"},
    };
    // A single argument is passed, so index 0 is the last valid one.
    for (const auto& [f, why] : composites) EXPECT_THROW(kv::Format(f, 1), kv::FormatError) << why;
    // D takes whole numbers, so a double is refused, not rounded.
    EXPECT_THROW(kv::FormatValue(2.5, "D2"), kv::FormatError);
    EXPECT_THROW(kv::FormatValue(5, "Q"), kv::FormatError);
}

}  // namespace
