/*
 * Tests number wrappers that keep their value in a disguised form together with a key, and a text
 * scrambler that undoes itself. The wrappers must behave like plain numbers in arithmetic,
 * comparison, formatting and containers, while the plain bytes must not show up in the object. The
 * raw pair is the way out and back in without going through the plain value.
 */
#include "game/core/GuardedNumber.h"

#include <climits>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/core/NumberFormat.h"
#include "game/core/ScrambleText.h"

namespace {

// True when the plain bytes of `value` appear anywhere inside `holder`'s bytes.
template <class H, class T>
bool BytesVisible(const H& holder, T value) {
    // Both sides are compared as bytes, and the window moves one byte at a time, so a value at an
    // unaligned offset is found too. The loop adds to i instead of subtracting sizes, which cannot
    // wrap below zero.
    unsigned char hay[sizeof(H)];
    std::memcpy(hay, &holder, sizeof(H));
    unsigned char needle[sizeof(T)];
    std::memcpy(needle, &value, sizeof(T));
    for (size_t i = 0; i + sizeof(T) <= sizeof(H); ++i)
        if (std::memcmp(hay + i, needle, sizeof(T)) == 0) return true;
    return false;
}

TEST(GuardedNumber, DefaultsReadZero) {
    EXPECT_EQ(GuardedInt().Plain(), 0);
    EXPECT_EQ(GuardedLong().Plain(), 0);
    EXPECT_EQ(GuardedFloat().Plain(), 0.f);
}

TEST(GuardedNumber, TheShownValueIsNotInMemory) {
    for (int v : {41, 1000, 123456789, -7}) {
        GuardedInt g = v;
        EXPECT_FALSE(BytesVisible(g, v)) << v;
        GuardedInt copy = g;
        EXPECT_EQ(copy.Plain(), v);
        // Copying has to disguise the value anew. With a shared key, two equal numbers would hold
        // identical bytes.
        EXPECT_NE(copy.GetRaw().key, g.GetRaw().key) << "a copy must carry its own key";
    }
    GuardedLong l = 5'000'000'000;
    EXPECT_FALSE(BytesVisible(l, int64_t{5'000'000'000}));
    GuardedFloat f = 12.5f;
    EXPECT_FALSE(BytesVisible(f, 12.5f));
}

TEST(GuardedNumber, IncrementDecrementAndCompoundSteps) {
    GuardedInt g = 41;
    // The postfix form returns the old value, 41, while g moves on to 42.
    GuardedInt before = g++;
    EXPECT_EQ(before, 41);
    EXPECT_EQ(g, 42);
    EXPECT_EQ(++g, 43);
    EXPECT_EQ(--g, 42);
    g += 8;
    g -= 1;
    // 42 + 8 - 1 = 49.
    EXPECT_EQ(g, 49);

    // Counters wrap around rather than overflow (the sanitizer build checks there is no UB).
    GuardedInt top = INT_MAX;
    ++top;
    EXPECT_EQ(top, INT_MIN);
    GuardedLong bottom = LLONG_MIN;
    bottom--;
    EXPECT_EQ(bottom, LLONG_MAX);

    GuardedFloat wind = 0.5f;
    ++wind;
    EXPECT_FLOAT_EQ(wind, 1.5f);
}

TEST(GuardedNumber, ArithmeticAndComparisonsGoThroughThePlainValue) {
    GuardedInt a = 7, b = 5;
    EXPECT_EQ(a + b, 12);
    EXPECT_EQ(a * 2 - b, 9);
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a == 7);
    // Five billion does not fit in 32 bits, so this also shows that the sum is computed in 64.
    GuardedLong record = 5'000'000'000;
    EXPECT_EQ(record + 1, 5'000'000'001);
    GuardedFloat w = 2.f;
    EXPECT_FLOAT_EQ(w * 1.5f, 3.f);
}

TEST(GuardedNumber, FormatsAsText) {
    GuardedInt score = 1234567;
    EXPECT_EQ(score.ToString(), "1234567");
    EXPECT_EQ(score.ToString("N0"), "1,234,567");
    EXPECT_EQ(kv::Format("{0:n0}<size=36>pts</size>", score), "1,234,567<size=36>pts</size>");
    // 0.25 is exact in binary, so this is a true tie, and it rounds away from zero. printf with
    // "%.1f" would usually give 0.2, so it cannot stand in for this format.
    EXPECT_EQ(GuardedFloat(0.25f).ToString("0.0"), "0.3");
    std::ostringstream os;
    os << GuardedLong(-9);
    EXPECT_EQ(os.str(), "-9");
}

TEST(GuardedNumber, WorksAsMapValue) {
    std::map<std::string, GuardedInt> flags;
    // The map creates the missing entry with a default value, so counting relies on that value
    // reading as 0.
    flags["tutorial"]++;
    flags["tutorial"]++;
    flags["stage"] = 5;
    flags["stage"] += 2;
    // The copied map must keep 5 + 2 = 7 after the original entry is set to 0.
    const auto copy = flags;
    flags["stage"] = 0;
    EXPECT_EQ(copy.at("tutorial"), 2);
    EXPECT_EQ(copy.at("stage"), 7);
    EXPECT_EQ(flags.at("stage"), 0);
}

TEST(GuardedNumber, RawPairRestoresTheValue) {
    GuardedLong l = -123456789012;
    // Key and disguised value belong together: FromRaw can restore the number only from a matching
    // pair.
    const auto raw = l.GetRaw();
    EXPECT_EQ(GuardedLong::FromRaw(raw).Plain(), -123456789012);
    GuardedFloat f = -0.75f;
    EXPECT_EQ(GuardedFloat::FromRaw(f.GetRaw()).Plain(), -0.75f);
}

TEST(ScrambleText, IsItsOwnInverseAndKeepsTextPrintable) {
    for (std::string s :
         {"", "a", "tutorialDone", "stage 12 ~!@#$%^&*()_+{}|:\"<>?", "flag\xC3\xA9\xE6\x97\xA5"}) {
        const std::string scrambled = kv::ScrambleText(s);
        EXPECT_EQ(kv::ScrambleText(scrambled), s);
        EXPECT_EQ(scrambled.size(), s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            const auto d = static_cast<unsigned char>(scrambled[i]);
            // Printable ASCII runs from the blank, 0x20, up to but not including 0x7F. Bytes
            // outside it stay as they are, so the multi-byte characters at the end of the last
            // sample survive intact.
            if (c >= 0x20 && c < 0x7F)
                EXPECT_TRUE(d >= 0x20 && d < 0x7F) << s;
            else
                EXPECT_EQ(c, d) << "non-ASCII bytes must pass unchanged";
        }
    }
    // A function that returned its input unchanged would pass the checks above, so one real change
    // is required here.
    EXPECT_NE(kv::ScrambleText("tutorialDone"), "tutorialDone");
}

}  // namespace
