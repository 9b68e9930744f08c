#pragma once
// Single DES in CBC mode with PKCS#7 padding: the cipher of the stored record files. It is weak by
// today's measure; it is kept because existing save files are written with it.
#include "platform/crypto/Bytes.h"

namespace crypto {

inline constexpr size_t kDesKeySize = 8;
inline constexpr size_t kDesIvSize = 8;

// Output is the input padded to the next multiple of 8 (a whole extra block when already aligned).
// Fails only on a key or iv that is not 8 bytes. Key parity bits are ignored.
Result<Bytes> EncryptDesCbc(ByteView plain, ByteView key, ByteView iv);
// Fails on a wrong key or iv size, a length that is not a positive multiple of 8, or bad padding.
Result<Bytes> DecryptDesCbc(ByteView cipher, ByteView key, ByteView iv);

}  // namespace crypto
