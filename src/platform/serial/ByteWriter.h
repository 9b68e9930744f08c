#pragma once
// Little-endian appends to a growing byte buffer, the counterpart of ByteReader.
#include <cstdint>
#include <string_view>
#include <vector>

namespace serial {

class ByteWriter {
  public:
    void U8(uint8_t v) { _bytes.push_back(v); }
    void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void U16(uint16_t v);
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U64(uint64_t v);
    void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
    void F32(float v);
    void F64(double v);
    // Throws Error when the text is not valid UTF-8 or longer than 2^31 - 1 bytes.
    void LengthPrefixedString(std::string_view text);
    void Bytes(std::string_view raw);

    const std::vector<uint8_t>& Data() const { return _bytes; }
    std::vector<uint8_t> Take() { return std::move(_bytes); }

  private:
    std::vector<uint8_t> _bytes;
};

}  // namespace serial
