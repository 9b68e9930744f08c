#pragma once
// Texts by key and language, read from comma-separated tables whose first row is
//   key,english,korean,...
// and each further row a key followed by its text in each language. Several tables (one per area of
// the game) merge into one; a key may be defined once across all of them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {

class StringTable {
  public:
    // Throws TableError naming `fileName` and the line for a malformed table: a header that does not
    // start with "key", an empty or repeated language, a row with more or fewer fields than the
    // header, an empty or repeated key, or a key or language with spaces around it. Blank lines
    // are skipped.
    static StringTable Parse(std::string_view text, const std::string& fileName);

    // Adds the keys of `other`; throws TableError at the second definition when a key is in both.
    void Merge(const StringTable& other);

    // The text of `key` in `language`; null when the key is unknown, the key's table has no column
    // for the language, or the cell is empty.
    const std::string* Find(const std::string& key, const std::string& language) const;
    bool HasKey(const std::string& key) const { return _entries.count(key) != 0; }
    // Every language any table has a column for, in the order first seen.
    const std::vector<std::string>& Languages() const { return _languages; }
    // Every key, sorted.
    std::vector<std::string> Keys() const;
    // "<file>:<line>" of the row that defines `key`, or "" for an unknown key.
    std::string Origin(const std::string& key) const;
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

  private:
    struct Entry {
        std::string file;
        int line = 0;
        std::map<std::string, std::string> texts;  // language -> text; empty cells left out
    };
    void AddLanguage(const std::string& language);

    std::map<std::string, Entry> _entries;
    std::vector<std::string> _languages;
};

}  // namespace l10n
