/*
 * Runs the DES-CBC step for Encode and Decode, turning a cipher error into a failed KvFileResult.
 * Both directions read the settings afresh on each call, so the two key values must be the same
 * when a file is read as when it was written.
 */
#include "game/persistence/KvFileCodec.h"

#include "game/persistence/SecuritySettings.h"
#include "platform/crypto/DesCbc.h"

namespace kv::KvFileCodec {

KvFileResult<Bytes> Encipher(ByteView plain) {
    const auto& security = SecuritySettings::Current();
    auto cipher = crypto::EncryptDesCbc(plain, crypto::ToBytes(security.encryptKey1),
                                        crypto::ToBytes(security.encryptKey2));
    if (!cipher) return KvFileResult<Bytes>::Failure(cipher.Error());
    return KvFileResult<Bytes>::Success(std::move(cipher).Value());
}

KvFileResult<Bytes> Decipher(ByteView cipher) {
    const auto& security = SecuritySettings::Current();
    auto plain = crypto::DecryptDesCbc(cipher, crypto::ToBytes(security.encryptKey1),
                                       crypto::ToBytes(security.encryptKey2));
    // Parse is not reached after this failure, because Decode returns it first.
    if (!plain) return KvFileResult<Bytes>::Failure(plain.Error());
    return KvFileResult<Bytes>::Success(std::move(plain).Value());
}

}  // namespace kv::KvFileCodec
