#pragma once
// The stored byte form of records and bodies, in its steps: an object graph of the value, then
// DES-CBC with PKCS#7 padding under the key and iv of SecuritySettings. The file is the ciphertext
// and nothing else. Every step reports failure as a value; nothing here throws.
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <vector>

#include "game/persistence/KvFileData.h"
#include "game/persistence/KvFileResult.h"
#include "platform/serial/Serializer.h"

namespace kv::KvFileCodec {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The object graph of `object`, not enciphered.
template <serial::Storable T>
KvFileResult<Bytes> Serialize(const T& object) {
    try {
        return KvFileResult<Bytes>::Success(serial::Serialize(object));
    } catch (const std::exception& e) {
        return KvFileResult<Bytes>::Failure(std::string("cannot serialize: ") + e.what());
    }
}

// The object a graph holds; a null pointer when the graph's root is null. Fails when the bytes are
// not a graph or the root is not a T.
template <serial::Storable T>
KvFileResult<std::shared_ptr<T>> Parse(ByteView bytes) {
    try {
        auto object = serial::Deserialize<std::unique_ptr<T>>(bytes);
        return KvFileResult<std::shared_ptr<T>>::Success(std::shared_ptr<T>(std::move(object)));
    } catch (const std::exception& e) {
        return KvFileResult<std::shared_ptr<T>>::Failure(std::string("cannot decode: ") + e.what());
    }
}

KvFileResult<Bytes> Encipher(ByteView plain);
KvFileResult<Bytes> Decipher(ByteView cipher);

template <serial::Storable T>
KvFileResult<Bytes> Encode(const T& object) {
    auto plain = Serialize(object);
    if (!plain) return plain;
    return Encipher(plain.Value());
}

template <serial::Storable T>
KvFileResult<std::shared_ptr<T>> Decode(ByteView cipher) {
    auto plain = Decipher(cipher);
    if (!plain) return KvFileResult<std::shared_ptr<T>>::Failure(plain.Error());
    return Parse<T>(plain.Value());
}

// A whole stored record: decipher, parse, and check that the root is a KvFileData. A stored null
// is a success with a null pointer.
inline KvFileResult<std::shared_ptr<KvFileData>> DecodeRecord(ByteView cipher) {
    return Decode<KvFileData>(cipher);
}

}  // namespace kv::KvFileCodec
