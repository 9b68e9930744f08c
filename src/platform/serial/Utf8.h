#pragma once
// Strict UTF-8: the format's strings and chars are UTF-8, and a stream with broken sequences is
// rejected rather than patched, so what is read is exactly what gets written back.
#include <string>
#include <string_view>

namespace serial {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The UTF-8 form of one code point (no checks; callers pass valid scalar values).
std::string EncodeUtf8(char32_t codePoint);

}  // namespace serial
