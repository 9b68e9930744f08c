#pragma once
// MD5 digests. Used only to derive keys and obscured preference names, never for integrity.
#include <string>

#include "platform/crypto/Bytes.h"

namespace crypto {

inline constexpr size_t kMd5Size = 16;

// Always kMd5Size bytes.
Bytes Md5(ByteView data);
// The digest as 32 lowercase hex digits.
std::string Md5Hex(ByteView data);

}  // namespace crypto
