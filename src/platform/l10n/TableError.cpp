/*
 * Builds the message in the base class first, while `file` has not yet been moved from.
 */
#include "platform/l10n/TableError.h"

#include <utility>

namespace l10n {

TableError::TableError(std::string file, int line, const std::string& what)
    : engine::ContentError(file + ":" + std::to_string(line) + ": " + what),
      _file(std::move(file)),
      _line(line) {}

}  // namespace l10n
