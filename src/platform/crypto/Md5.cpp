#include "platform/crypto/Md5.h"

// MD5 lives in Crypto++'s Weak namespace, which must be opted into before the header.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>

namespace crypto {

static_assert(CryptoPP::Weak::MD5::DIGESTSIZE == kMd5Size);

Bytes Md5(ByteView data) {
    Bytes digest(kMd5Size);
    CryptoPP::Weak::MD5 hash;
    hash.CalculateDigest(digest.data(), data.data(), data.size());
    return digest;
}

std::string Md5Hex(ByteView data) {
    return ToHex(Md5(data));
}

}  // namespace crypto
