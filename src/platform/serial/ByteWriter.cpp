/*
 * Encodes numbers and strings at the end of one buffer, building the wider integers from U8 calls
 * and floats from their bit patterns.
 */
#include "platform/serial/ByteWriter.h"

#include <bit>
#include <string>

#include "platform/serial/Error.h"
#include "platform/serial/Utf8.h"

namespace serial {

void ByteWriter::U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::F32(float v) {
    U32(std::bit_cast<uint32_t>(v));
}
void ByteWriter::F64(double v) {
    U64(std::bit_cast<uint64_t>(v));
}

void ByteWriter::LengthPrefixedString(std::string_view text) {
    if (text.size() > 0x7FFFFFFF)
        throw Error("string of " + std::to_string(text.size()) + " bytes is too long");
    // Both checks come before the first byte is written, so a rejected string leaves the buffer
    // unchanged.
    if (!IsValidUtf8(text)) throw Error("string is not valid UTF-8");
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        // The cast keeps the low 8 bits: 300 writes AC, then 02. An empty string writes a single
        // 0.
        U8(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    U8(static_cast<uint8_t>(length));
    Bytes(text);
}

void ByteWriter::Bytes(std::string_view raw) {
    _bytes.insert(_bytes.end(), raw.begin(), raw.end());
}

}  // namespace serial
