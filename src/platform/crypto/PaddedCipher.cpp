/*
 * Runs a Crypto++ mode over a whole buffer in one pass and returns the bytes or an error text.
 * Encryption and decryption share Run, since the direction lies in the mode object the caller
 * passes; only decryption checks the length first.
 */
#include "platform/crypto/PaddedCipher.h"

#include <exception>
#include <string>

#include <cryptopp/filters.h>

namespace crypto::detail {

namespace {

Result<Bytes> Run(CryptoPP::SymmetricCipher& mode, ByteView key, ByteView iv, ByteView input,
                  std::string_view cipherName) {
    try {
        if (iv.empty()) {
            mode.SetKey(key.data(), key.size());
        } else {
            mode.SetKeyWithIV(key.data(), key.size(), iv.data(), iv.size());
        }
        Bytes output;
        // Padding adds 1 to 8 bytes, so this is enough in either direction: 13 bytes encrypt to
        // 16, and 16 to 24.
        output.reserve(input.size() + kBlockSize);
        // The filter owns the sink and deletes it; the sink only refers to output.
        CryptoPP::StreamTransformationFilter filter(mode, new CryptoPP::VectorSink(output),
                                                    CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING);
        if (!input.empty()) filter.Put(input.data(), input.size());
        // Finishes the last block: adds the padding when encrypting, checks and strips it when
        // decrypting. It must run before output is moved out, and for empty plaintext it still
        // yields one block.
        filter.MessageEnd();
        return Result<Bytes>::Success(std::move(output));
    } catch (const CryptoPP::InvalidCiphertext&) {
        // The last block deciphered to something that is not PKCS#7 padding: almost always a wrong
        // key or IV, or a file that was cut or altered.
        return Result<Bytes>::Failure(std::string(cipherName) +
                                      ": invalid PKCS#7 padding (wrong key or damaged data)");
    } catch (const std::exception& e) {
        // Must stay below the InvalidCiphertext handler, whose type also derives from
        // std::exception.
        return Result<Bytes>::Failure(std::string(cipherName) + ": " + e.what());
    }
}

}  // namespace

Result<Bytes> EncryptPadded(CryptoPP::SymmetricCipher& mode, ByteView key, ByteView iv, ByteView plain,
                            std::string_view cipherName) {
    return Run(mode, key, iv, plain, cipherName);
}

Result<Bytes> DecryptPadded(CryptoPP::SymmetricCipher& mode, ByteView key, ByteView iv, ByteView cipher,
                            std::string_view cipherName) {
    // Encryption emits at least one block, so 0 is refused along with lengths such as 12 (12 % 8 =
    // 4).
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return Result<Bytes>::Failure(std::string(cipherName) + ": ciphertext length " +
                                      std::to_string(cipher.size()) + " is not a positive multiple of " +
                                      std::to_string(kBlockSize));
    }
    return Run(mode, key, iv, cipher, cipherName);
}

Result<Bytes> SizeError(std::string_view cipherName, std::string_view what, size_t expected, size_t actual) {
    return Result<Bytes>::Failure(std::string(cipherName) + ": " + std::string(what) + " must be " +
                                  std::to_string(expected) + " bytes, got " + std::to_string(actual));
}

}  // namespace crypto::detail
