/*
 * Builds a table from the records of one file and merges such tables into one. Parse checks the
 * header first, because the number and names of its columns decide how each later row is read.
 * Each entry remembers its file and line, which Merge needs to name both places of a repeated key.
 * Errors are thrown before a caller's table has been changed.
 */
#include "platform/l10n/StringTable.h"

#include <algorithm>
#include <cctype>

#include "platform/l10n/Csv.h"
#include "platform/l10n/TableError.h"

namespace l10n {
namespace {

// The casts matter: std::isspace is undefined for negative values, which bytes of non-ASCII text
// are where char is signed.
bool HasOuterSpace(const std::string& s) {
    return !s.empty() && (std::isspace(static_cast<unsigned char>(s.front())) ||
                          std::isspace(static_cast<unsigned char>(s.back())));
}

// Covers an empty line, which parses as one empty field, and a row of nothing but commas, whatever
// their number.
bool IsBlank(const CsvRecord& r) {
    return std::all_of(r.fields.begin(), r.fields.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

StringTable StringTable::Parse(std::string_view text, const std::string& fileName) {
    const std::vector<CsvRecord> records = ParseCsv(text, fileName);
    auto row = std::find_if(records.begin(), records.end(), [](const CsvRecord& r) { return !IsBlank(r); });
    if (row == records.end())
        throw TableError(fileName, 1, "the table is empty (expected a header row \"key,<language>,...\")");

    const CsvRecord& header = *row;
    // Reading the first field needs no size check, since the parser gives each record at least
    // one.
    if (header.fields[0] != "key")
        throw TableError(fileName, header.line,
                         "the header row must start with \"key\", not \"" + header.fields[0] + "\"");
    if (header.fields.size() < 2) throw TableError(fileName, header.line, "the header row names no language");
    std::vector<std::string> languages(header.fields.begin() + 1, header.fields.end());
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string& lang = languages[i];
        // Columns count from 1 and the first is "key", so language 0 is in column 2.
        const std::string column = "column " + std::to_string(i + 2);
        if (lang.empty())
            throw TableError(fileName, header.line, column + " of the header names no language");
        if (HasOuterSpace(lang))
            throw TableError(fileName, header.line, "language \"" + lang + "\" has spaces around it");
        // Searches just the languages before this one: in "english,korean,english" the third finds
        // the first.
        if (std::find(languages.begin(), languages.begin() + static_cast<std::ptrdiff_t>(i), lang) !=
            languages.begin() + static_cast<std::ptrdiff_t>(i))
            throw TableError(fileName, header.line, "language \"" + lang + "\" has two columns");
    }

    StringTable table;
    for (const auto& lang : languages) table.AddLanguage(lang);
    for (++row; row != records.end(); ++row) {
        if (IsBlank(*row)) continue;
        const std::vector<std::string>& f = row->fields;
        // Has to precede the loop over the languages, which reads field `i + 1` unchecked.
        if (f.size() != header.fields.size())
            throw TableError(fileName, row->line,
                             "the row has " + std::to_string(f.size()) + " fields but the header has " +
                                 std::to_string(header.fields.size()));
        const std::string& key = f[0];
        if (key.empty()) throw TableError(fileName, row->line, "the row has texts but no key");
        if (HasOuterSpace(key))
            throw TableError(fileName, row->line, "key \"" + key + "\" has spaces around it");
        if (auto it = table._entries.find(key); it != table._entries.end())
            throw TableError(
                fileName, row->line,
                "key \"" + key + "\" is already defined on line " + std::to_string(it->second.line));
        Entry e;
        e.file = fileName;
        e.line = row->line;
        // With the header "key,english,korean", the row "bucks,Bucks," stores an English text
        // alone, so Find gives null for Korean. A cell of spaces is not empty and is kept.
        for (size_t i = 0; i < languages.size(); ++i)
            if (!f[i + 1].empty()) e.texts[languages[i]] = f[i + 1];
        table._entries.emplace(key, std::move(e));
    }
    return table;
}

void StringTable::Merge(const StringTable& other) {
    // All keys are checked before anything is added, so a clash leaves this table as it was. The
    // error is placed at the row in `other` and mentions the earlier one.
    for (const auto& [key, entry] : other._entries) {
        if (auto it = _entries.find(key); it != _entries.end())
            throw TableError(entry.file, entry.line,
                             "key \"" + key + "\" is already defined at " + it->second.file + ":" +
                                 std::to_string(it->second.line));
    }
    // New languages go to the end: english, korean merged with english, french gives english,
    // korean, french.
    for (const auto& lang : other._languages) AddLanguage(lang);
    for (const auto& [key, entry] : other._entries) _entries.emplace(key, entry);
}

// The pointer refers into the table and is good while that entry exists; merging more tables does
// not move it.
const std::string* StringTable::Find(const std::string& key, const std::string& language) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    const auto t = it->second.texts.find(language);
    return t == it->second.texts.end() ? nullptr : &t->second;
}

std::vector<std::string> StringTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    // The map iterates in key order, so no sort is needed.
    for (const auto& [key, entry] : _entries) keys.push_back(key);
    return keys;
}

std::string StringTable::Origin(const std::string& key) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return "";
    return it->second.file + ":" + std::to_string(it->second.line);
}

void StringTable::AddLanguage(const std::string& language) {
    if (std::find(_languages.begin(), _languages.end(), language) == _languages.end())
        _languages.push_back(language);
}

}  // namespace l10n
