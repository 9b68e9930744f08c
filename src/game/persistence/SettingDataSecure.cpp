// The enciphered preferences: names hashed with MD5, values under two-key triple DES (ECB,
// PKCS#7) in Base64.
#include "game/persistence/SettingData.h"
#include "game/persistence/SettingDataUtf8.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/TripleDesEcb.h"
#include "platform/engine/Prefs.h"

// An MD5 digest is 16 bytes long, which is exactly the key length of two-key triple DES.
crypto::Bytes SettingData::GetSecretKey(const std::string& seedKey) {
    return crypto::Md5(crypto::ToBytes(seedKey));
}

std::string SettingData::SecurePreferenceName(const std::string& key) {
    // The digest is raw bytes, so it is turned into valid text before it serves as a name. Any
    // change to this step would leave values already stored under names nobody looks up.
    return DecodeUtf8Lossy(crypto::Md5(crypto::ToBytes(key)));
}

bool SettingData::SetSequreString(const std::string& key, const std::string& value,
                                  const crypto::Bytes& secret) {
    auto cipher = crypto::EncryptTripleDesEcb(crypto::ToBytes(value), secret);
    // A failed encryption writes nothing, so a value stored earlier under this name stays.
    if (!cipher) return false;
    engine::Prefs::SetString(SecurePreferenceName(key), crypto::Base64Encode(cipher.Value()));
    return true;
}

std::string SettingData::GetSequreString(const std::string& key, const crypto::Bytes& secret) {
    const std::string name = SecurePreferenceName(key);
    // A missing, undecodable or undecryptable entry gives "", which a caller cannot tell from a
    // stored empty text.
    if (!engine::Prefs::HasKey(name)) return "";
    auto cipher = crypto::Base64Decode(engine::Prefs::GetString(name));
    if (!cipher) return "";
    auto plain = crypto::DecryptTripleDesEcb(cipher.Value(), secret);
    if (!plain) return "";
    return crypto::ToText(plain.Value());
}
