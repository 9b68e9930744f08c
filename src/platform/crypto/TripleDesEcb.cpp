/*
 * Two-key triple DES on top of the shared padded-cipher code: the key size is checked here, while
 * keying, padding and library failures are handled there. The two functions differ in the
 * direction of the mode object and in the length check that decryption adds.
 */
#include "platform/crypto/TripleDesEcb.h"

#include <cryptopp/des.h>
#include <cryptopp/modes.h>

#include "platform/crypto/PaddedCipher.h"

namespace crypto {

namespace {

constexpr std::string_view kTripleDesName = "3DES-ECB";

}  // namespace

Result<Bytes> EncryptTripleDesEcb(ByteView plain, ByteView key) {
    if (key.size() != kTripleDesKeySize)
        return detail::SizeError(kTripleDesName, "key", kTripleDesKeySize, key.size());
    CryptoPP::ECB_Mode<CryptoPP::DES_EDE2>::Encryption mode;
    // The empty iv makes Run take its SetKey branch.
    return detail::EncryptPadded(mode, key, {}, plain, kTripleDesName);
}

Result<Bytes> DecryptTripleDesEcb(ByteView cipher, ByteView key) {
    if (key.size() != kTripleDesKeySize)
        return detail::SizeError(kTripleDesName, "key", kTripleDesKeySize, key.size());
    CryptoPP::ECB_Mode<CryptoPP::DES_EDE2>::Decryption mode;
    return detail::DecryptPadded(mode, key, {}, cipher, kTripleDesName);
}

}  // namespace crypto
