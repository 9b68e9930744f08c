/*
 * Covers the process-wide text lookup: the current language, the table in use, the change
 * listeners and the loading of CSV tables from the content folder. Since all of that is shared
 * through free functions, the fixture resets it and switches the content directory around each
 * test. Some tests install a parsed table directly with UseTable, others write files and let the
 * lookup or an explicit load find them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TableError.h"
#include "support/TempDir.h"

namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetContentDir(content.Path());
        // Language, tables and listeners left by an earlier test would change the results here,
        // for instance the listener count.
        l10n::Reset();
    }
    void TearDown() override {
        l10n::Reset();
        engine::Resources::SetContentDir("");
    }
    testsupport::TempDir content;
};

TEST_F(LocalizationTest, MissingKeysLanguagesAndCellsShowTheKey) {
    l10n::UseTable(l10n::StringTable::Parse("key,english,korean\nbucks,Bucks,벅스\nno,No,\n", "t.csv"));
    EXPECT_EQ(l10n::Language(), "english");
    EXPECT_EQ(l10n::Get("bucks"), "Bucks");
    l10n::SetLanguage("korean");
    EXPECT_EQ(l10n::Get("bucks"), "벅스");
    EXPECT_EQ(l10n::Get("no"), "no") << "empty cell";
    EXPECT_EQ(l10n::Get("noConnect"), "noConnect") << "unknown key";
    l10n::SetLanguage("klingon");
    // A language without a column is still accepted and kept; its lookups fall back to the key.
    EXPECT_EQ(l10n::Language(), "klingon");
    EXPECT_EQ(l10n::Get("bucks"), "bucks") << "language without a column";
    EXPECT_EQ(l10n::Get("bucks", "english"), "Bucks");
}

TEST_F(LocalizationTest, EverySwitchTellsTheListenersAfterTheTableHasChanged) {
    l10n::UseTable(l10n::StringTable::Parse("key,english,korean\nyes,Yes,예\n", "t.csv"));
    std::vector<std::string> seen;
    l10n::AddListener([&] { seen.push_back("a:" + l10n::Get("yes")); });
    const auto b = l10n::AddListener([&] { seen.push_back("b:" + l10n::Get("yes")); });
    l10n::SetLanguage("korean");
    l10n::SetLanguage("korean");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:예", "b:예", "a:예", "b:예"}))
        << "the same language redraws too";

    seen.clear();
    l10n::RemoveListener(b);
    l10n::SetLanguage("english");
    EXPECT_EQ(seen, std::vector<std::string>{"a:Yes"});
}

TEST_F(LocalizationTest, ListenersMayRemoveOthersAndThemselvesDuringANotice) {
    std::vector<std::string> seen;
    l10n::ListenerId first = 0, second = 0, third = 0;
    // The ids are captured by reference because AddListener returns them only after the callback
    // has been made. This callback also goes on using its captures after removing itself, so a
    // listener must survive its own removal until it returns.
    first = l10n::AddListener([&] {
        seen.push_back("first");
        l10n::RemoveListener(first);
        l10n::RemoveListener(second);
        l10n::AddListener([&] { seen.push_back("added"); });
    });
    second = l10n::AddListener([&] { seen.push_back("second"); });
    third = l10n::AddListener([&] { seen.push_back("third"); });
    l10n::SetLanguage("korean");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}))
        << "removed ones are skipped, new ones wait";
    seen.clear();
    // By now first and second are gone, and the listener added during the previous notice gets its
    // first call, after third.
    l10n::SetLanguage("english");
    EXPECT_EQ(seen, (std::vector<std::string>{"third", "added"}));
    l10n::RemoveListener(third);
    EXPECT_EQ(l10n::ListenerCount(), 1u);
}

TEST_F(LocalizationTest, ContentTablesLoadOnFirstLookupInFileNameOrder) {
    content.Write("strings/b_shop.csv", "key,english,korean\nbucks,Bucks,벅스\n");
    content.Write("strings/a_ui.csv", "\xEF\xBB\xBFkey,english\r\nyes,Yes\r\n");
    content.Write("strings/notes.txt", "not a table, ignored");
    // Choosing a language needs no loaded table; the Get below triggers the load by itself.
    l10n::SetLanguage("korean");
    EXPECT_EQ(l10n::Get("bucks"), "벅스");
    EXPECT_EQ(l10n::Get("yes", "english"), "Yes");
    // The line is counted in the file, header included, and the path is relative to the content
    // directory.
    EXPECT_EQ(l10n::Table().Origin("yes"), "strings/a_ui.csv:2");
    EXPECT_EQ(l10n::Table().Languages(), (std::vector<std::string>{"english", "korean"}))
        << "a_ui.csv read first";
}

TEST_F(LocalizationTest, NoStringsFolderMeansNoTables) {
    // A missing folder is not an error: the table is empty and lookups show the key.
    EXPECT_TRUE(l10n::LoadTables().Empty());
    EXPECT_EQ(l10n::Get("yes"), "yes");
}

TEST_F(LocalizationTest, ABrokenTableFailsTheLoadAndKeepsTheTablesInUse) {
    content.Write("strings/a.csv", "key,english\nyes,Yes\n");
    l10n::LoadContentTables();
    content.Write("strings/b.csv", "key,english\nno,\"No\n");
    try {
        // The open quote in b.csv fails the load as a whole. The tables in use must be replaced
        // only after each file has parsed, or yes would be lost here.
        l10n::LoadContentTables();
        FAIL() << "no error";
    } catch (const l10n::TableError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("strings/b.csv:2: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(l10n::Get("yes"), "Yes");
}

}  // namespace
