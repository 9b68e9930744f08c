/*
 * Checks how CSV text becomes a StringTable and how tables are merged. Parse takes the languages
 * from the header and one key from each row, and remembers where each key came from; Find returns
 * a pointer to the text, or null when there is none. Merge joins another table's keys and
 * languages into the first and refuses duplicate keys. Faulty input is expected as a TableError
 * that names file and line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/l10n/StringTable.h"
#include "platform/l10n/TableError.h"

namespace {

using l10n::StringTable;

TEST(StringTableTest, TextsByKeyAndLanguage) {
    const StringTable t = StringTable::Parse(
        "key,english,korean\n"
        "bucks,Bucks,벅스\n"
        "\n"
        "gotoShop,\"Go to Shop, now\",\n",
        "shop.csv");
    EXPECT_EQ(t.Languages(), (std::vector<std::string>{"english", "korean"}));
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"bucks", "gotoShop"}));
    // Find returns null for a missing text, so this must stop the test before the pointer is
    // dereferenced.
    ASSERT_TRUE(t.Find("bucks", "korean"));
    EXPECT_EQ(*t.Find("bucks", "korean"), "벅스");
    EXPECT_EQ(*t.Find("gotoShop", "english"), "Go to Shop, now");
    EXPECT_EQ(t.Find("gotoShop", "korean"), nullptr) << "an empty cell is no text";
    EXPECT_EQ(t.Find("bucks", "french"), nullptr);
    EXPECT_EQ(t.Find("coins", "english"), nullptr);
    // The blank line is skipped as a row but still counted: header 1, bucks 2, blank 3, gotoShop
    // 4.
    EXPECT_EQ(t.Origin("gotoShop"), "shop.csv:4");
}

TEST(StringTableTest, MalformedTablesAreRejectedWithFileAndLine) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* says;
    };
    // Columns are counted from 1 with the key column included, so the empty language after english
    // is column 3. A repeated key is reported on its second line and names the first.
    const Case cases[] = {
        {"empty file", "", 1, "empty"},
        {"only blank lines", "\n\n", 1, "empty"},
        {"header without key", "id,english\n", 1, "must start with \"key\""},
        {"header without language", "key\n", 1, "no language"},
        {"empty language", "key,english,\n", 1, "column 3"},
        {"repeated language", "key,english,english\n", 1, "two columns"},
        {"language with spaces", "key, english\n", 1, "spaces around"},
        {"too few fields", "key,english,korean\nyes,Yes\n", 2, "2 fields but the header has 3"},
        {"too many fields", "key,english\nyes,Yes,예\n", 2, "3 fields but the header has 2"},
        {"empty key", "key,english\n,Yes\n", 2, "no key"},
        {"key with spaces", "key,english\nyes ,Yes\n", 2, "spaces around"},
        {"repeated key", "key,english\nyes,Yes\nno,No\nyes,Yep\n", 4, "already defined on line 2"},
        {"header after blank lines keeps its line", "\n\nid,english\n", 3, "must start"},
    };
    for (const auto& c : cases) {
        try {
            StringTable::Parse(c.text, "ui.csv");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const l10n::TableError& e) {
            EXPECT_EQ(e.File(), "ui.csv") << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(StringTableTest, MergedTablesKeepTheirOwnLanguages) {
    StringTable all = StringTable::Parse("key,english,korean\nyes,Yes,예\n", "a.csv");
    all.Merge(StringTable::Parse("key,english,japanese\nno,No,いいえ\n", "b.csv"));
    // New languages are appended after the existing ones, and english is not listed twice.
    EXPECT_EQ(all.Languages(), (std::vector<std::string>{"english", "korean", "japanese"}));
    EXPECT_EQ(*all.Find("no", "japanese"), "いいえ");
    // The row for no came from a table without korean, so that language has no text for it, the
    // same as an empty cell.
    EXPECT_EQ(all.Find("no", "korean"), nullptr);
    EXPECT_EQ(all.Find("yes", "japanese"), nullptr);
    EXPECT_EQ(all.Origin("no"), "b.csv:2");
}

TEST(StringTableTest, AKeyInTwoTablesNamesBothPlaces) {
    StringTable all = StringTable::Parse("key,english\nyes,Yes\n", "a.csv");
    try {
        // The clashing key stands second on purpose: a merge that copied as it checked would
        // already have added no before failing on yes.
        all.Merge(StringTable::Parse("key,english\nno,No\nyes,Yep\n", "b.csv"));
        FAIL() << "no error";
    } catch (const l10n::TableError& e) {
        EXPECT_STREQ(e.what(), "b.csv:3: key \"yes\" is already defined at a.csv:2");
    }
    EXPECT_FALSE(all.HasKey("no")) << "a failed merge adds nothing";
}

}  // namespace
