#pragma once
// Base64 with the standard alphabet and '=' padding, on one line: the text form of enciphered
// preferences and of serialized records passed around as strings.
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

std::string Base64Encode(ByteView data);
// Strict: the length must be a multiple of 4, only the standard alphabet is allowed, and '=' may
// only close the text (at most two). Whitespace and line breaks are rejected, as are the URL-safe
// characters. Unused low bits of the last character are ignored, as most decoders do.
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace crypto
