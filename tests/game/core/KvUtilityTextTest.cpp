/*
 * Pins the exact text that players see for shortened numbers, ordinals, ranks, clocks, costs and
 * stat pairs, along with the time span type behind the clocks. Most tests walk a table and compare
 * whole strings, so padding, rounding direction and tag placement are all fixed. The rules differ
 * between helpers: some round and others cut digits off, so a change to one should not be copied
 * to another unchecked.
 */
#include "game/core/KvUtilityText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/DoubleExtension.h"
#include "game/core/KvPair.h"
#include "game/core/TypeExtension.h"

namespace {

using kv::TimeSpan;

TEST(KvUtilityText, IntToSimple) {
    struct Row {
        double num;
        bool capital;
        const char* expected;
    };
    // Below 1000 the number keeps one decimal, "5.0", and from 1000 on it is divided and loses a
    // zero decimal: 1000 gives "1K", 1500 gives "1.5K". Negative numbers are not shortened,
    // whatever their size.
    const Row rows[] = {
        {999, true, "999.0"},     {5, false, "5.0"},      {1000, true, "1K"},  {1500, true, "1.5K"},
        {10000, true, "10K"},     {2.5e9, false, "2.5b"}, {1e12, true, "1TR"}, {3.4e12, false, "3.4tr"},
        {1.25e6, true, "1.3M"},  // half rounds away from zero
        {-5000, true, "-5000.0"},
    };
    for (const Row& r : rows) EXPECT_EQ(KvUtility::intToSimple(r.num, r.capital), r.expected) << r.num;
}

TEST(KvUtilityText, Ordinals) {
    struct Row {
        int num;
        bool capital;
        const char* expected;
    };
    for (const Row& r :
         {Row{1, false, "1st"}, Row{2, true, "2ND"}, Row{3, false, "3rd"}, Row{0, false, "0th"},
          Row{11, false, "11th"}, Row{21, false, "21th"}, Row{4, true, "4TH"}, Row{-2, false, "-2th"}})
        EXPECT_EQ(KvUtility::numberToOrdinary(r.num, r.capital), r.expected) << r.num;

    EXPECT_EQ(KvUtility::numberToOrdinary(2, "red", "white", false),
              "<color=red>2</color><color=white>nd</color>");
    EXPECT_EQ(KvUtility::numberToOrdinary(1, "red", "white", true),
              "<color=red>1</color><color=white>ST</color>");
    // The coloured form also groups thousands, and the suffix gets a colour tag of its own.
    EXPECT_EQ(KvUtility::numberToOrdinary(1234, "a", "b", true), "<color=a>1,234</color><color=b>TH</color>");
}

TEST(KvUtilityText, RankTextsByLanguage) {
    struct Row {
        int num;
        bool high;
        const char* lang;
        const char* expected;
    };
    // Zero and negative ranks show a dash in place of the number but keep the suffix. A language
    // without a rule gives an empty string.
    const Row rows[] = {
        {0, false, "english", "-th"},  {2, true, "english", "2ND"},   {12, false, "english", "12th"},
        {12, true, "english", "12TH"}, {0, false, "korean", "-위"},   {5, false, "korean", "5위"},
        {3, false, "japanese", "3位"}, {-1, true, "japanese", "-位"}, {1, false, "french", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(KvUtility::getNumberSeqString(r.num, r.high, r.lang), r.expected) << r.num << r.lang;
}

TEST(KvUtilityText, ClockTextOfSeconds) {
    struct Row {
        float seconds;
        int decimals;
        const char* expected;
    };
    // The shape grows with the value: seconds alone below 60, then mm:ss, then an hour without
    // padding. 3725 is 3600 + 2 × 60 + 5, so "1:02:05". Extra digits are cut, so 61.25 with one
    // decimal ends in ".2".
    const Row rows[] = {
        {59.5f, 0, "59"},      {60, 0, "01:00"},       {3725, 0, "1:02:05"}, {0.4f, 0, "00"},
        {1799.5f, 0, "29:59"}, {36000, 0, "10:00:00"}, {9.5f, 2, "09.50"},   {61.25f, 1, "01:01.2"},
        {0.999f, 2, "00.99"},  // truncated, never rounded up into the next second
        {12.345f, 2, "12.34"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(KvUtility::GetTimeString(r.seconds, r.decimals), r.expected) << r.seconds;
}

TEST(KvUtilityText, ClockTextOfTimeSpans) {
    EXPECT_EQ(KvUtility::GetTimeString(TimeSpan(1, 2, 3, 4)), "01:02:03");  // days shown, seconds dropped
    // Under an hour the minutes are not padded here and a zero minute is still shown, unlike the
    // overload that takes seconds.
    EXPECT_EQ(KvUtility::GetTimeString(TimeSpan(0, 5, 7)), "5:07");
    EXPECT_EQ(KvUtility::GetTimeString(TimeSpan(0, 0, 45)), "0:45");
    EXPECT_EQ(KvUtility::GetTimeString(TimeSpan(3, 4, 5)), "03:04:05");
    // 1798.5 seconds is 29 minutes and 58.5 seconds; the half is dropped.
    EXPECT_EQ(KvUtility::GetTimeString(TimeSpan::FromSeconds(1798.5)), "29:58");
    EXPECT_EQ(KvUtility::GetTimeSeconds(TimeSpan(1, 2, 3, 4)), 4);
    // This is the seconds component, not the total: -90 is minus one minute and minus 30 seconds.
    EXPECT_EQ(KvUtility::GetTimeSeconds(TimeSpan::FromSeconds(-90)), -30);
}

TEST(KvUtilityText, TimeSpanComponents) {
    const TimeSpan t = TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 500);
    // 86400 + 7200 + 180 + 4.5.
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 93784.5);
    // The value is minus 1 h, 1 min, 1 s and 250 ms. The components truncate toward zero, so they
    // share the sign and none borrows from the next.
    const TimeSpan back = TimeSpan::FromSeconds(-3661.25);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -1);
    EXPECT_EQ(back.Milliseconds(), -250);
    EXPECT_LT(back, TimeSpan::Zero());
    // Both sides are 120 seconds.
    EXPECT_EQ(TimeSpan::FromMinutes(1.5) + TimeSpan(0, 0, 30), TimeSpan::FromHours(1.0 / 30));
    // A span too large for the tick count stops at the maximum and does not wrap.
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
}

TEST(KvUtilityText, CostPrefixes) {
    const std::pair<const char*, const char*> rows[] = {
        {"cash", "[ffdd55]USD [-]"}, {"coin", "(c)"},         {"ruby", "(r)"}, {"bucks", "(b)"},
        {"isNotSale", "Not sale"},   {"isMaxUpgrade", "Max"}, {"joker", ""},   {"", ""},
    };
    // A name without a prefix, the empty one included, gives an empty string.
    for (const auto& [name, prefix] : rows) EXPECT_EQ(KvUtility::getCostPrefix(name), prefix) << name;
}

TEST(KvUtilityText, PairsToText) {
    const std::vector<KvStringIntPair> stats = {{"power", 5}, {"speed", 3}};
    // An empty colour leaves the tags out, and the separator goes between pairs, not after the
    // last.
    EXPECT_EQ(KvUtility::pairToText(stats, "", ", "), "power 5, speed 3");
    // The colour wraps the value alone; the name stays outside the tag.
    EXPECT_EQ(KvUtility::pairToText(stats, "yellow", "\n"),
              "power <color=yellow>5</color>\nspeed <color=yellow>3</color>");
    // The defaults add neither colour nor separator, so the pairs run together.
    EXPECT_EQ(KvUtility::pairToText(stats), "power 5speed 3");
    EXPECT_EQ(KvUtility::pairToText(std::vector<KvPair<std::string, float>>{{"curve", 0.5f}}), "curve 0.5");
    EXPECT_EQ(KvUtility::pairToText(std::vector<KvStringIntPair>{}, "red", ","), "");
}

TEST(DoubleExtension, UnitTable) {
    using DoubleExtension::unit;
    // One empty entry, 26 single letters and 3 × 26 pairs from "AA" to "CZ" make 105.
    EXPECT_EQ(unit.size(), 105u);
    const std::pair<int, const char*> rows[] = {{0, ""},    {1, "A"},   {2, "B"},   {26, "Z"},
                                                {27, "AA"}, {52, "AZ"}, {53, "BA"}, {104, "CZ"}};
    for (const auto& [i, text] : rows) EXPECT_EQ(unit[static_cast<size_t>(i)], text) << i;
}

TEST(DoubleExtension, SizedStrings) {
    struct Row {
        double a;
        int len;
        const char* expected;
    };
    // Each factor of 1000 moves one unit along: 1234567 is 1.234567 in unit 2, "B", and three
    // digits leave "1.23B". The length counts digits on both sides of the point. The unit is
    // picked before rounding, so 999999 becomes 999.999 "A" and then "1000A". 1e300 lands on unit
    // 100, "CV".
    const Row rows[] = {
        {0, 3, "0"},       {999, 3, "999"},     {1234567, 3, "1.23B"}, {1000, 3, "1A"},
        {1e6, 3, "1B"},    {-2500, 3, "-2.5A"}, {0.5, 3, "0.5"},       {12.3456, 3, "12.3"},
        {1e300, 3, "1CV"}, {1500, 1, "2A"},     {999999, 3, "1000A"},  // rounds within its unit
    };
    for (const Row& r : rows) EXPECT_EQ(DoubleExtension::SizedString(r.a, r.len), r.expected) << r.a;

    // The first size covers the whole part and the unit, the second the fraction with its point. A
    // part that is missing gets no tag.
    EXPECT_EQ(DoubleExtension::SizedString(1234567, 3, 40, 20),
              "<size=40>1</size><size=20>.23</size><size=40>B</size>");
    // The minus sign stays in front of the tag.
    EXPECT_EQ(DoubleExtension::SizedString(-999, 3, 40, 20), "-<size=40>999</size>");
    EXPECT_EQ(DoubleExtension::SizedString(0, 3, 40, 20), "<size=40>0</size>");
    EXPECT_EQ(DoubleExtension::SizedString(0.25, 3, 40, 20), "<size=40>0</size><size=20>.25</size>");
}

TEST(TypeExtension, DotStrings) {
    struct Row {
        float num;
        int length, size;
        const char* expected;
    };
    // Digits are cut, not rounded: 12.345 gives ".34". A size of 0 leaves the tag out, and a
    // length of 0 still shows one decimal. In -0.25 the whole part is zero and has no sign of its
    // own, yet the minus must survive; in 0.05 the zero after the point must too.
    const Row rows[] = {
        {9.5f, 2, 32, "9<size=32>.50</size>"},
        {12.345f, 2, 32, "12<size=32>.34</size>"},
        {12.345f, 2, 0, "12.34"},
        {-1.5f, 2, 0, "-1.50"},
        {-0.25f, 2, 0, "-0.25"},
        {7, 0, 0, "7.0"},
        {0.05f, 3, 0, "0.050"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TypeExtension::ToDotString(r.num, r.length, r.size), r.expected) << r.num;
}

}  // namespace
