/*
 * Feeds CSV text to ParseCsv and compares the resulting fields, line numbers and errors. Most
 * cases sit in tables whose rows carry a name, which is printed on failure because one loop runs
 * them all. Accepted text comes back as records holding their fields and starting line; refused
 * text throws a TableError carrying the file name and line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/l10n/Csv.h"
#include "platform/l10n/TableError.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the line numbers so that whole files can be compared as nested lists.
Rows Fields(const std::vector<l10n::CsvRecord>& records) {
    Rows out;
    for (const auto& r : records) out.push_back(r.fields);
    return out;
}

TEST(CsvTest, ParsesTheFormsSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"no final line break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CRLF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"byte-order mark dropped", "\xEF\xBB\xBFkey,x\n", {{"key", "x"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"line break inside quotes kept as LF", "\"one\ntwo\",x\n", {{"one\ntwo", "x"}}},
        {"CRLF inside quotes kept", "\"one\r\ntwo\"\r\n", {{"one\r\ntwo"}}},
        {"empty quoted field", "\"\",x\n", {{"", "x"}}},
        {"spaces are data", " a , b \n", {{" a ", " b "}}},
        {"multi-byte text", "검,日本語,Счёт\n", {{"검", "日本語", "Счёт"}}},
        {"trailing comma gives an empty last field", "a,\n", {{"a", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Fields(l10n::ParseCsv(c.text, "t.csv")), c.rows) << c.name;
}

TEST(CsvTest, RecordsKnowTheLineTheyStartOn) {
    const auto records = l10n::ParseCsv("a\n\"two\nlines\",b\r\nc\n", "t.csv");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].line, 4);
}

TEST(CsvTest, BrokenTextNamesTheFileAndLine) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"quote never closed", "a\nb,\"open\nstill open\n", 2, "never closed"},
        {"text after closing quote", "a\n\"x\"y,z\n", 2, "after the closing quote"},
        {"quote inside unquoted field", "a\nb\"c\n", 2, "quote inside"},
        {"lone carriage return", "a\rb\n", 1, "carriage return"},
        {"invalid UTF-8 byte", "ok\nbad \xFF\n", 2, "UTF-8"},
        {"truncated sequence", "a\n\xE2\x82", 2, "UTF-8"},
        {"overlong encoding", "\xC0\xAF\n", 1, "UTF-8"},
        {"surrogate", "a\n\n\xED\xA0\x80\n", 3, "UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            l10n::ParseCsv(c.text, "strings/ui.csv");
            // Reached only if the parser accepted the text; the loop then goes on, so one bad case
            // does not hide the others.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const l10n::TableError& e) {
            EXPECT_EQ(e.File(), "strings/ui.csv") << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name;
            const std::string what = e.what();
            // Finding the text at position 0 makes this a prefix check: the message must begin
            // with file and line.
            EXPECT_EQ(what.rfind("strings/ui.csv:" + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << c.name << ": " << what;
        }
    }
}

}  // namespace
