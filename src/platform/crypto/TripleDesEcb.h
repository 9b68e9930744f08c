#pragma once
// Two-key triple DES (encrypt K1, decrypt K2, encrypt K1) in ECB mode with PKCS#7 padding: the
// cipher of the protected device preferences.
#include "platform/crypto/Bytes.h"

namespace crypto {

// K1 is the first 8 bytes, K2 the last 8.
inline constexpr size_t kTripleDesKeySize = 16;

// Fails only on a key that is not 16 bytes. Equal halves degrade to single DES; that is accepted.
Result<Bytes> EncryptTripleDesEcb(ByteView plain, ByteView key);
// Fails on a wrong key size, a length that is not a positive multiple of 8, or bad padding.
Result<Bytes> DecryptTripleDesEcb(ByteView cipher, ByteView key);

}  // namespace crypto
