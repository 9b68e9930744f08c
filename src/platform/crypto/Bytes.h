#pragma once
// Byte buffers and the conversions between them and text that callers need around the ciphers.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/Result.h"

namespace crypto {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The bytes of the text as they are stored (UTF-8 for std::string), without a terminator.
Bytes ToBytes(std::string_view text);
// The bytes reinterpreted as text, unchanged; no UTF-8 validation.
std::string ToText(ByteView bytes);

// Lowercase hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);
// Accepts upper- and lowercase digits; fails on an odd length or a non-hex character.
Result<Bytes> FromHex(std::string_view hex);

}  // namespace crypto
