/*
 * Checks ParseRichText with a table: a row pairs a marked-up source with the plain text and the
 * styled runs it must yield. The small style helpers spell the expected runs, and one
 * parameterised body parses the source and compares both results. Joined in order, a row's runs
 * give its plain text, so markup that is refused has to turn up in both.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace {

using engine::Color;
using engine::ui::ParseRichText;
using engine::ui::RunStyle;
using engine::ui::TextRun;

RunStyle Plain() {
    // No colour and size 0 stand for "not set by markup". The table expects <size=0> to stay text,
    // so 0 cannot also be a requested size.
    return {};
}
RunStyle Bold() {
    return {std::nullopt, 0, true, false};
}
RunStyle Italic() {
    return {std::nullopt, 0, false, true};
}
RunStyle Colour(Color c, int size = 0) {
    return {c, size, false, false};
}
RunStyle Size(int size) {
    return {std::nullopt, size, false, false};
}

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kYellow{1, 0.92f, 0.016f, 1};

struct Case {
    const char* source;
    const char* plain;
    std::vector<TextRun> runs;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row as its source
// string.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.source << '"';
}

class RichTextTable : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTable, ParsesIntoPlainTextAndStyledRuns) {
    const Case& c = GetParam();
    const auto parsed = ParseRichText(c.source);
    EXPECT_EQ(parsed.plain, c.plain);
    EXPECT_EQ(parsed.runs, c.runs);
}

// Refused tags stay in the text beside accepted ones. In <b><i>x</b></i> the </b> arrives while i
// is innermost, so it is text; </i> then closes i, and <b>, never closed, is text too. That leaves
// a plain "<b>" and an italic "x</b>". Nested colours fall back to the outer one when the inner
// closes.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTable,
    ::testing::Values(
        Case{"", "", {}}, Case{"plain", "plain", {{"plain", Plain()}}},
        Case{"<b>bold</b> rest", "bold rest", {{"bold", Bold()}, {" rest", Plain()}}},
        // What the score line and the clock write.
        Case{"12<size=46><color=grey>/300</color></size>",
             "12/300",
             {{"12", Plain()}, {"/300", Colour(kGrey, 46)}}},
        Case{"<color=yellow>Time + 15</color>", "Time + 15", {{"Time + 15", Colour(kYellow)}}},
        Case{"<size=26>combo </size> 5", "combo  5", {{"combo ", Size(26)}, {" 5", Plain()}}},
        Case{"<color=#ff0000>a<color=#0000ff>b</color>c</color>",
             "abc",
             {{"a", Colour(kRed)}, {"b", Colour(kBlue)}, {"c", Colour(kRed)}}},
        Case{"<color=\"red\">q</color>", "q", {{"q", Colour(kRed)}}},
        Case{"<color=#ff000080>h</color>", "h", {{"h", Colour({1, 0, 0, 128 / 255.f})}}},
        Case{"<b><i>x</i></b>", "x", {{"x", {std::nullopt, 0, true, true}}}},
        // Unknown tags, capitals and bad values are text.
        Case{"<u>x</u>", "<u>x</u>", {{"<u>x</u>", Plain()}}},
        Case{"<B>x</B>", "<B>x</B>", {{"<B>x</B>", Plain()}}},
        Case{"<size=abc>x</size>", "<size=abc>x</size>", {{"<size=abc>x</size>", Plain()}}},
        Case{"<size=0>x</size>", "<size=0>x</size>", {{"<size=0>x</size>", Plain()}}},
        Case{"<color=nope>x</color>", "<color=nope>x</color>", {{"<color=nope>x</color>", Plain()}}},
        // Unclosed and unopened tags are text; the rest of the markup still counts.
        Case{"<b>bold", "<b>bold", {{"<b>bold", Plain()}}}, Case{"x</i>y", "x</i>y", {{"x</i>y", Plain()}}},
        Case{"<b>a</b><i>b", "a<i>b", {{"a", Bold()}, {"<i>b", Plain()}}},
        // A closing tag must close the innermost open one.
        Case{"<b><i>x</b></i>", "<b>x</b>", {{"<b>", Plain()}, {"x</b>", Italic()}}},
        Case{"a < b > c", "a < b > c", {{"a < b > c", Plain()}}},
        Case{"<<b>x</b>", "<x", {{"<", Plain()}, {"x", Bold()}}},
        Case{"<color=red>\xED\x95\x9C</color>", "\xED\x95\x9C", {{"\xED\x95\x9C", Colour(kRed)}}}));

}  // namespace
