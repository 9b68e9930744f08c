/*
 * Checks the key and iv sizes, then hands a Crypto++ CBC mode object to the shared padded-cipher
 * code, which does the keying, padding and error handling. Each call makes its own mode object, so
 * no chaining state carries over.
 */
#include "platform/crypto/DesCbc.h"

#include <cryptopp/des.h>
#include <cryptopp/modes.h>

#include "platform/crypto/PaddedCipher.h"

namespace crypto {

namespace {

constexpr std::string_view kDesCbcName = "DES-CBC";

// Has the callers' return type so that they can pass a failure on unchanged; on success the bytes
// are empty and unused.
Result<Bytes> CheckSizes(ByteView key, ByteView iv) {
    if (key.size() != kDesKeySize) return detail::SizeError(kDesCbcName, "key", kDesKeySize, key.size());
    if (iv.size() != kDesIvSize) return detail::SizeError(kDesCbcName, "iv", kDesIvSize, iv.size());
    return Result<Bytes>::Success({});
}

}  // namespace

Result<Bytes> EncryptDesCbc(ByteView plain, ByteView key, ByteView iv) {
    if (auto sizes = CheckSizes(key, iv); !sizes) return sizes;
    CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption mode;
    return detail::EncryptPadded(mode, key, iv, plain, kDesCbcName);
}

Result<Bytes> DecryptDesCbc(ByteView cipher, ByteView key, ByteView iv) {
    if (auto sizes = CheckSizes(key, iv); !sizes) return sizes;
    CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption mode;
    return detail::DecryptPadded(mode, key, iv, cipher, kDesCbcName);
}

}  // namespace crypto
