#include "platform/crypto/TripleDesEcb.h"

#include <cryptopp/des.h>
#include <cryptopp/modes.h>

#include "platform/crypto/PaddedCipher.h"

namespace crypto {

namespace {

constexpr std::string_view kName = "3DES-ECB";

}  // namespace

Result<Bytes> EncryptTripleDesEcb(ByteView plain, ByteView key) {
    if (key.size() != kTripleDesKeySize)
        return detail::SizeError(kName, "key", kTripleDesKeySize, key.size());
    CryptoPP::ECB_Mode<CryptoPP::DES_EDE2>::Encryption mode;
    return detail::EncryptPadded(mode, key, {}, plain, kName);
}

Result<Bytes> DecryptTripleDesEcb(ByteView cipher, ByteView key) {
    if (key.size() != kTripleDesKeySize)
        return detail::SizeError(kName, "key", kTripleDesKeySize, key.size());
    CryptoPP::ECB_Mode<CryptoPP::DES_EDE2>::Decryption mode;
    return detail::DecryptPadded(mode, key, {}, cipher, kName);
}

}  // namespace crypto
