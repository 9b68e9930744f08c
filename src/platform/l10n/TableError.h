#pragma once
// A broken string table: names the file and the line, since a designer fixing it works in a
// spreadsheet or a text editor where the line number is what they can find.
#include <string>

#include "platform/engine/ContentError.h"

namespace l10n {

class TableError : public engine::ContentError {
  public:
    // Reads "<file>:<line>: <what>".
    TableError(std::string file, int line, const std::string& what);

    const std::string& File() const { return _file; }
    int Line() const { return _line; }

  private:
    std::string _file;
    int _line;
};

}  // namespace l10n
