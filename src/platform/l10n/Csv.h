#pragma once
// Comma-separated text as spreadsheets write it: fields in double quotes may hold commas, line
// breaks and doubled quotes (""), lines end with CRLF or LF, and a UTF-8 byte-order mark at the
// start is dropped. Nothing is trimmed: a space next to a comma belongs to the field.
#include <string>
#include <string_view>
#include <vector>

namespace l10n {

struct CsvRecord {
    int line = 0;  // 1-based line the record starts on
    std::vector<std::string> fields;
};

// Throws TableError naming `fileName` and the line for text that is not valid UTF-8, a quoted field
// that is never closed, text after a closing quote, a quote inside an unquoted field, or a carriage
// return that does not end a line. A line holding nothing is a record with one empty field.
std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& fileName);

}  // namespace l10n
