/*
 * Converts between byte buffers, text and hexadecimal. Text is copied byte for byte with no
 * encoding applied, so zero bytes survive; hex is written in lower case and read in either.
 */
#include "platform/crypto/Bytes.h"

namespace crypto {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lies outside 0..15, so callers can test for a negative value.
    return -1;
}

}  // namespace

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToText(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

Result<Bytes> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return Result<Bytes>::Failure("hex: odd number of digits (" + std::to_string(hex.size()) + ")");
    }
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigitValue(hex[i]);
        int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            // Points at the first bad digit of the pair: "1g" reports position 1.
            size_t bad = high < 0 ? i : i + 1;
            return Result<Bytes>::Failure("hex: invalid digit at position " + std::to_string(bad));
        }
        // The first digit is the high half: "4f" gives 4 << 4 | 15, which is 79.
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return Result<Bytes>::Success(std::move(bytes));
}

}  // namespace crypto
