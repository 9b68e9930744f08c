#pragma once
// Shared plumbing of the 8-byte block ciphers: keys a Crypto++ mode, runs it over the input with
// PKCS#7 padding and turns every library exception into a failure value. Internal to kv_crypto.
#include <string_view>

#include <cryptopp/cryptlib.h>

#include "platform/crypto/Bytes.h"

namespace crypto::detail {

inline constexpr size_t kBlockSize = 8;

// An empty iv keys the mode without one (ECB). Sizes must have been checked by the caller.
Result<Bytes> EncryptPadded(CryptoPP::SymmetricCipher& mode, ByteView key, ByteView iv, ByteView plain,
                            std::string_view cipherName);
// Checks the length itself first so that truncated files get a message naming the length.
Result<Bytes> DecryptPadded(CryptoPP::SymmetricCipher& mode, ByteView key, ByteView iv, ByteView cipher,
                            std::string_view cipherName);

Result<Bytes> SizeError(std::string_view cipherName, std::string_view what, size_t expected, size_t actual);

}  // namespace crypto::detail
