#pragma once
// Little-endian reads from a byte span that never run past its end: every read checks what is
// left and throws Error naming the offset.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace serial {

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    size_t Offset() const { return _pos; }
    size_t Remaining() const { return _bytes.size() - _pos; }
    bool AtEnd() const { return _pos == _bytes.size(); }

    uint8_t U8();
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16();
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint64_t U64();
    int64_t I64() { return static_cast<int64_t>(U64()); }
    float F32();
    double F64();
    // A length (7 bits per byte, low groups first, at most 5 bytes, at most 2^31 - 1) and that many
    // bytes of UTF-8.
    std::string LengthPrefixedString();
    std::string_view Bytes(size_t count);

    [[noreturn]] void Fail(std::string_view message) const { FailAt(_pos, message); }
    [[noreturn]] static void FailAt(size_t offset, std::string_view message);

  private:
    void Need(size_t count, const char* what) const;

    std::span<const uint8_t> _bytes;
    size_t _pos = 0;
};

}  // namespace serial
