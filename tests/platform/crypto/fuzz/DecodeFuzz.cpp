// Feeds arbitrary bytes to every decoder: stored files and preferences can be damaged in any way,
// and each decoder must answer with a value, never crash or throw. Whatever decodes must survive a
// round trip unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"
#include "platform/crypto/TripleDesEcb.h"

using namespace crypto;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// Layout: one selector byte, 16 key bytes (DES uses the first 8 as key, the last 8 as iv), payload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 17) return 0;
    ByteView key(data + 1, 16);
    ByteView payload(data + 17, size - 17);
    switch (data[0] % 3) {
        case 0: {
            auto plain = DecryptDesCbc(payload, key.first(8), key.last(8));
            Require(plain.Ok() || !plain.Error().empty());
            if (plain.Ok()) {
                auto again = EncryptDesCbc(plain.Value(), key.first(8), key.last(8));
                Require(again.Ok() && std::equal(again.Value().begin(), again.Value().end(), payload.begin(),
                                                 payload.end()));
            }
            break;
        }
        case 1: {
            auto plain = DecryptTripleDesEcb(payload, key);
            Require(plain.Ok() || !plain.Error().empty());
            if (plain.Ok()) {
                auto again = EncryptTripleDesEcb(plain.Value(), key);
                Require(again.Ok() && std::equal(again.Value().begin(), again.Value().end(), payload.begin(),
                                                 payload.end()));
            }
            break;
        }
        default: {
            std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
            auto bytes = Base64Decode(text);
            Require(bytes.Ok() || !bytes.Error().empty());
            if (bytes.Ok()) {
                Require(bytes.Value().size() <= text.size() / 4 * 3);
                auto again = Base64Decode(Base64Encode(bytes.Value()));
                Require(again.Ok() && again.Value() == bytes.Value());
            }
            break;
        }
    }
    return 0;
}
