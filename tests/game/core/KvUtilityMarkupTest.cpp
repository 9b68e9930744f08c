/*
 * Checks the string helpers that expand bracketed random markup, split and edit code lists, match
 * range lists, split numbered names and percent-encode text. Random results go through one tally
 * helper that reseeds the engine's shared generator before drawing, so a test sees the same
 * sequence whatever ran before it. The other checks compare fixed inputs with exact outputs,
 * mostly as rows of a table.
 */
#include "game/core/KvUtilityMarkup.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace {

// Draws `n` results from `draw` with a fixed seed and counts each distinct one.
template <class Draw>
std::map<std::string, int> Tally(int n, Draw draw) {
    engine::Random::InitState(1234);
    std::map<std::string, int> seen;
    // A string not seen before starts at zero, so the map's size is the number of distinct
    // results.
    for (int i = 0; i < n; ++i) seen[draw()]++;
    return seen;
}

TEST(KvUtilityMarkup, BlockPicksAPieceOrAWholeGroup) {
    const auto seen = Tally(600, [] { return KvUtility::selectFromRandomBlock("[a,b,(c:1, d)]"); });
    // Exactly three results means the comma inside the parentheses did not split the group into
    // "(c:1" and "d)".
    ASSERT_EQ(seen.size(), 3u);
    for (const char* choice : {"a", "b", "(c:1, d)"}) {
        ASSERT_TRUE(seen.count(choice)) << choice;
        // 600 draws over three even choices average 200 each; 150 leaves room for random spread.
        EXPECT_GT(seen.at(choice), 150) << "each of three choices should come up about a third of the time";
    }
}

TEST(KvUtilityMarkup, GroupsShareTheirPlaceholderPick) {
    // Two groups stand for two "-" pieces; either "-" picks among all groups.
    const auto seen = Tally(900, [] { return KvUtility::selectFromRandomBlock("[x (g1) (g2)]"); });
    ASSERT_EQ(seen.size(), 3u);
    // The pieces are "x", "-" and "-". The dashes take two thirds of the draws and split them
    // between two groups, so each result averages 300 of 900.
    for (const char* choice : {"x", "(g1)", "(g2)"}) EXPECT_GT(seen.at(choice), 200) << choice;
}

TEST(KvUtilityMarkup, BlockEdgeCases) {
    EXPECT_EQ(KvUtility::selectFromRandomBlock("[]"), "");
    // Blank pieces give an empty string, not the spaces around the comma.
    EXPECT_EQ(KvUtility::selectFromRandomBlock("[ , ]"), "");
    EXPECT_EQ(KvUtility::selectFromRandomBlock("[only]"), "only");
    EXPECT_EQ(KvUtility::selectFromRandomBlock("[-]"), "-");  // a literal dash with no group to stand for
    EXPECT_EQ(KvUtility::selectFromRandomBlock("[(a.b)]"), "(a.b)");  // '.' is not group text: a plain piece
}

TEST(KvUtilityMarkup, MarkupResolvesEveryBlockInsideOut) {
    // The inner block resolves first and its pick becomes a piece of the outer one, [03,04] or
    // [03,05]. With even picks "04" comes up a quarter of the time, so the rarest full text
    // averages 37 of 300 draws.
    const auto seen =
        Tally(300, [] { return KvUtility::parseMarkupStringToCodeString("uUp[01,02],sc[03,[04,05]]"); });
    std::set<std::string> expected;
    for (const char* up : {"01", "02"})
        for (const char* sc : {"03", "04", "05"}) expected.insert(std::string("uUp") + up + ",sc" + sc);
    std::set<std::string> got;
    for (const auto& [text, count] : seen) got.insert(text);
    // Equal sets prove both that the six combinations turn up and that nothing else does.
    EXPECT_EQ(got, expected);

    EXPECT_EQ(KvUtility::parseMarkupStringToCodeString("no blocks here"), "no blocks here");
    EXPECT_EQ(KvUtility::parseMarkupStringToCodeString("[a.b,c]"), "[a.b,c]");  // '.' breaks the block
    EXPECT_EQ(KvUtility::parseMarkupStringToCodeString("[(x:1, y)]"), "(x:1, y)");
}

TEST(KvUtilityMarkup, CodeListsAndWordRemoval) {
    // Parentheses, spaces and commas separate codes while ':' stays inside one, and a run of
    // separators adds no empty entry.
    EXPECT_EQ(KvUtility::parseCodeStringToCodeList("(a:1, b) c,,d"),
              (std::vector<std::string>{"a:1", "b", "c", "d"}));
    EXPECT_TRUE(KvUtility::parseCodeStringToCodeList(" ,() ").empty());

    struct Row {
        const char* source;
        const char* code;
        const char* expected;
    };
    // Whole words are removed and the separators around them stay, so "a,a" leaves ",". Digits and
    // underscores belong to a word, which is why "stage12" and "x_a" survive. An empty or
    // punctuation code removes nothing.
    const Row rows[] = {
        {"a ab a", "a", " ab "}, {"stage12 stage", "stage", "stage12 "},
        {"x_a a", "a", "x_a "},  {"aaa", "a", "aaa"},
        {"a,a", "a", ","},       {"", "a", ""},
        {"abc", "", "abc"},      {"ball01 ball01", "ball01", " "},
        {"a . b", ".", "a . b"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(KvUtility::removeCodeFromString(r.source, r.code), r.expected) << r.source;
}

TEST(KvUtilityMarkup, RangeLists) {
    struct Row {
        const char* range;
        int val;
        bool in;
    };
    // Both ends of a span count. "9-" has no upper limit and "-3" no lower one, but a lone "-"
    // matches nothing. An unreadable item such as "x" is passed over, and the reversed "5-3" is
    // empty, not swapped.
    const Row rows[] = {
        {"1,3-5,9-", 4, true},  {"1,3-5,9-", 6, false}, {"1,3-5,9-", 100, true}, {"1,3-5,9-", 1, true},
        {"1,3-5,9-", 2, false}, {"1,3-5,9-", 3, true},  {"1,3-5,9-", 5, true},   {"1,3-5,9-", 8, false},
        {"-3", 3, true},        {"-3", 4, false},       {" 2 , 7 ", 7, true},    {"x,2", 2, true},
        {"", 0, false},         {"-", 0, false},        {"5-3", 4, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(KvUtility::isRangeIn(r.range, r.val), r.in) << r.range << " " << r.val;
}

TEST(KvUtilityMarkup, NumberedNames) {
    struct Row {
        const char* str;
        const char* except;
        const char* prefix;
        int postfix;
    };
    // Only the digits at the very end form the number, so "st4ge7" keeps its 4. The except text is
    // taken out first: "ball_up3" is read as "ball3". A postfix of -1 means no number, or one too
    // large for an int, though the prefix is still cut off.
    const Row rows[] = {
        {"stage12", "", "stage", 12},
        {"stage", "", "stage", -1},
        {"12", "", "", 12},
        {"", "", "", -1},
        {"st4ge7", "", "st4ge", 7},
        {"stage007", "", "stage", 7},
        {"ball_up3", "_up", "ball", 3},
        {"lv3_max", "_max", "lv", 3},
        {"a99999999999", "", "a", -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(KvUtility::getPreFixOfNumberdString(r.str, r.except), r.prefix) << r.str;
        EXPECT_EQ(KvUtility::getPostFixOfNumberedString(r.str, r.except), r.postfix) << r.str;
    }
}

TEST(KvUtilityMarkup, MailEscaping) {
    // A space becomes %20, not the plus sign of form encoding, so a real plus must be escaped as
    // %2B.
    EXPECT_EQ(KvUtility::MyEscapeURL("Soccer Swipe: 1+1=2?"), "Soccer%20Swipe%3A%201%2B1%3D2%3F");
    EXPECT_EQ(KvUtility::MyEscapeURL("a-b_c.d~e"), "a-b_c.d~e");
    // The two UTF-8 bytes of one accented letter are escaped one by one, including values above
    // 0x7F that are negative where char is signed.
    EXPECT_EQ(KvUtility::MyEscapeURL("\xC3\xA9\n"), "%C3%A9%0A");
}

}  // namespace
