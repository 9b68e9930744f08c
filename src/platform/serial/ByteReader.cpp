/*
 * Decodes numbers and strings from a byte span, moving _pos past each value read. The fixed-size
 * reads and Bytes call Need before touching the data, so a failed one leaves _pos where it was.
 */
#include "platform/serial/ByteReader.h"

#include <bit>

#include "platform/serial/Error.h"
#include "platform/serial/Utf8.h"

namespace serial {

void ByteReader::FailAt(size_t offset, std::string_view message) {
    throw Error("offset " + std::to_string(offset) + ": " + std::string(message));
}

void ByteReader::Need(size_t count, const char* what) const {
    // Comparing with what is left, rather than adding count to _pos, keeps a huge count from
    // overflowing.
    if (Remaining() < count) {
        Fail(std::string("input ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left)");
    }
}

uint8_t ByteReader::U8() {
    Need(1, "a byte");
    return _bytes[_pos++];
}

uint16_t ByteReader::U16() {
    Need(2, "a 16-bit value");
    uint16_t v = static_cast<uint16_t>(_bytes[_pos] | (_bytes[_pos + 1] << 8));
    _pos += 2;
    return v;
}

uint32_t ByteReader::U32() {
    Need(4, "a 32-bit value");
    uint32_t v = 0;
    // Going from the last byte down leaves the first in the low bits: 01 02 00 00 reads as 513.
    for (int i = 3; i >= 0; --i) v = (v << 8) | _bytes[_pos + i];
    _pos += 4;
    return v;
}

uint64_t ByteReader::U64() {
    Need(8, "a 64-bit value");
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | _bytes[_pos + i];
    _pos += 8;
    return v;
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}
double ByteReader::F64() {
    return std::bit_cast<double>(U64());
}

std::string ByteReader::LengthPrefixedString() {
    size_t start = _pos;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = U8();
        if (i == 4) {
            // Four bytes have given 28 bits, so the fifth may add only 3. The test also rejects a
            // fifth byte with its continuation bit set.
            if (b > 0x07) FailAt(start, "string length does not fit 31 bits");
            length |= static_cast<uint32_t>(b) << 28;
            break;
        }
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    // Bytes would catch this too, but here the error names the offset where the string starts.
    if (length > Remaining()) {
        FailAt(start, "string of " + std::to_string(length) + " bytes runs past the end (" +
                          std::to_string(Remaining()) + " left)");
    }
    std::string text(Bytes(length));
    if (!IsValidUtf8(text)) FailAt(start, "string is not valid UTF-8");
    return text;
}

std::string_view ByteReader::Bytes(size_t count) {
    Need(count, "a byte run");
    // The view points into the input and lasts only as long as those bytes do.
    std::string_view v(reinterpret_cast<const char*>(_bytes.data() + _pos), count);
    _pos += count;
    return v;
}

}  // namespace serial
