#pragma once
// Reversible text scrambling for keys that should not be readable in memory or in the save file
// (the profile's flag map). The same call scrambles and unscrambles: ScrambleText(ScrambleText(s))
// == s. Printable ASCII stays printable ASCII, so scrambled keys remain valid text; other bytes
// (UTF-8 sequences, control characters) pass unchanged.
#include <string>
#include <string_view>

namespace kv {

std::string ScrambleText(std::string_view text);

}  // namespace kv
