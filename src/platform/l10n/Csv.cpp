/*
 * Turns the text into records in two passes: the whole of it is checked as UTF-8 first, then a
 * parser with a single cursor splits it into fields. The parser can go byte by byte because the
 * bytes of a multi-byte character are all 0x80 or above and so never look like a comma, quote or
 * line break. Both passes count lines by '\n', so their errors number lines alike. A failure
 * throws, and no partial list of records gets out.
 */
#include "platform/l10n/Csv.h"

#include <cstdint>

#include "platform/l10n/TableError.h"

namespace l10n {
namespace {

// The length of the UTF-8 sequence starting at `i`, or 0 when it is malformed (overlong forms,
// surrogates and values past U+10FFFF included, so that what passes here can be drawn).
size_t Utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to `n` bytes without checking the end of the text.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Indexed by sequence length: the smallest value that needs that many bytes. C0 80 decodes to
    // 0, below 0x80, and is refused.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

void CheckUtf8(std::string_view s, const std::string& fileName) {
    int line = 1;
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8Length(s, i);
        if (n == 0) throw TableError(fileName, line, "not valid UTF-8 text");
        if (s[i] == '\n') ++line;
        i += n;
    }
}

// `_i` is the next unread byte and `_line` the line it is on. The text and the file name are
// referred to, not copied, so both must outlive the parser.
class Parser {
  public:
    Parser(std::string_view s, const std::string& fileName) : _s(s), _file(fileName) {}

    std::vector<CsvRecord> Records() {
        std::vector<CsvRecord> out;
        while (_i < _s.size()) {
            CsvRecord rec;
            rec.line = _line;
            bool more = true;
            // A comma always promises another field, so "a," at the end of the text gives "a" and
            // an empty field. A line break after the last row adds no record.
            while (more) {
                rec.fields.push_back(Field());
                more = _i < _s.size() && _s[_i] == ',';
                if (more) ++_i;
            }
            EndOfLine();
            out.push_back(std::move(rec));
        }
        return out;
    }

  private:
    [[noreturn]] void Fail(int line, const std::string& what) const { throw TableError(_file, line, what); }

    std::string Field() {
        if (_i < _s.size() && _s[_i] == '"') return Quoted();
        std::string out;
        while (_i < _s.size() && _s[_i] != ',' && _s[_i] != '\n' && _s[_i] != '\r') {
            if (_s[_i] == '"')
                Fail(_line,
                     "a quote inside a field that does not start with one (write the field in quotes and "
                     "double the quote)");
            out += _s[_i++];
        }
        return out;
    }

    std::string Quoted() {
        const int start = _line;
        ++_i;
        std::string out;
        for (;;) {
            if (_i >= _s.size()) Fail(start, "the quoted field starting on this line is never closed");
            const char c = _s[_i++];
            if (c == '"') {
                // A doubled quote stands for one: "a""b" in the text gives a"b. A single one
                // closes the field.
                if (_i < _s.size() && _s[_i] == '"') {
                    out += '"';
                    ++_i;
                    continue;
                }
                if (_i < _s.size() && _s[_i] != ',' && _s[_i] != '\n' && _s[_i] != '\r')
                    Fail(_line, "text after the closing quote of a field");
                return out;
            }
            if (c == '\n') ++_line;
            out += c;
        }
    }

    // Field stops at a comma, a line break or the end, and Records has consumed the commas, so
    // just the last two are left here.
    void EndOfLine() {
        if (_i >= _s.size()) return;
        if (_s[_i] == '\r') {
            if (_i + 1 >= _s.size() || _s[_i + 1] != '\n')
                Fail(_line, "a carriage return that does not end a line");
            ++_i;
        }
        ++_i;  // the '\n'
        ++_line;
    }

    std::string_view _s;
    const std::string& _file;
    size_t _i = 0;
    int _line = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& fileName) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CheckUtf8(text, fileName);
    return Parser(text, fileName).Records();
}

}  // namespace l10n
