/*
 * Builds serialized object streams in memory for tests to feed to the reader or compare with the
 * writer's output. Each call appends to one byte vector and returns the same object, so the order
 * of chained calls is the order of the bytes. Class and array records take their member types from
 * small descriptors, whose kind number decides what extra information is written. Ids, counts and
 * the values that must follow a record are not checked, which lets a test build broken streams
 * too. The end marker has to be added by the caller.
 */
#pragma once
// Hand assembly of streams, byte by byte, written independently of the library's record codec so
// that tests check the reader and writer against the format rather than against themselves.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace serial_test {

// Wire numbers.
namespace rec {
// The first byte of a record, telling the reader which layout follows.
inline constexpr uint8_t Header = 0, ClassWithId = 1, SystemClassWithMembers = 2, ClassWithMembers = 3,
                         SystemClassWithMembersAndTypes = 4, ClassWithMembersAndTypes = 5, ObjectString = 6,
                         BinaryArray = 7, MemberPrimitiveTyped = 8, MemberReference = 9, ObjectNull = 10,
                         MessageEnd = 11, Library = 12, NullMultiple256 = 13, NullMultiple = 14,
                         ArraySinglePrimitive = 15, ArraySingleObject = 16, ArraySingleString = 17,
                         MethodCall = 21;
}
namespace prim {
// The numbering skips 4, so these cannot be replaced by a plain counting enum.
inline constexpr uint8_t Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8,
                         Int64 = 9, SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14,
                         UInt32 = 15, UInt64 = 16, Null = 17, String = 18;
}

// A member type as MemberTypeInfo spells it.
struct WireType {
    // The kind, which decides which other fields reach the stream: primitive for 0 and 7,
    // className for 3 and 4, library for 4. The rest are ignored.
    uint8_t binary;
    uint8_t primitive = 0;
    std::string className;
    int32_t library = 0;
};
inline WireType Prim(uint8_t p) {
    return {0, p, {}, 0};
}
inline WireType Str() {
    return {1, 0, {}, 0};
}
inline WireType Obj() {
    return {2, 0, {}, 0};
}
inline WireType Sys(std::string name) {
    return {3, 0, std::move(name), 0};
}
// The library is an id, not a name; a Library record with that id may come before or after the
// class that uses it.
inline WireType Cls(std::string name, int32_t library) {
    return {4, 0, std::move(name), library};
}
inline WireType ObjArr() {
    return {5, 0, {}, 0};
}
inline WireType StrArr() {
    return {6, 0, {}, 0};
}
inline WireType PrimArr(uint8_t p) {
    return {7, p, {}, 0};
}

struct MemberDecl {
    std::string name;
    WireType type;
};

class Bytes {
  public:
    Bytes& U8(uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> raw) {
        data.insert(data.end(), raw.begin(), raw.end());
        return *this;
    }
    Bytes& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Bytes& I32(int32_t v) {
        // Lowest byte first. The cast to unsigned makes the shift well defined in meaning for
        // negative ids: -2 becomes FE FF FF FF.
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& I64(int64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& F64(double v) {
        uint64_t bits;
        static_assert(sizeof bits == sizeof v);
        // Copies the bit pattern, so NaN payloads and signed zeros are kept. 0.5 is
        // 0x3FE0000000000000, written as six zero bytes, then E0 3F.
        __builtin_memcpy(&bits, &v, sizeof bits);
        return I64(static_cast<int64_t>(bits));
    }
    // 7-bit length prefix, then the bytes as given (no UTF-8 check, so broken text can be built).
    Bytes& Text(std::string_view s) {
        size_t n = s.size();
        // Emits the low seven bits first, with the top bit set while more follow. For 300: 300 &
        // 0x7F is 0x2C, written as 0xAC, then 300 >> 7 is 2, so the prefix is AC 02.
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        // Runs for an empty string too, which still needs its single zero byte.
        U8(static_cast<uint8_t>(n));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }

    Bytes& Header(int32_t rootId, int32_t headerId = -1) {
        // After the two ids come the major version 1 and the minor version 0.
        return U8(rec::Header).I32(rootId).I32(headerId).I32(1).I32(0);
    }
    Bytes& End() { return U8(rec::MessageEnd); }
    Bytes& Library(int32_t id, std::string_view name) { return U8(rec::Library).I32(id).Text(name); }
    Bytes& String(int32_t id, std::string_view s) { return U8(rec::ObjectString).I32(id).Text(s); }
    Bytes& Ref(int32_t id) { return U8(rec::MemberReference).I32(id); }
    Bytes& Null() { return U8(rec::ObjectNull); }
    // The count is one byte, so a run longer than 255 needs Nulls with its four-byte count.
    Bytes& Nulls256(uint8_t n) { return U8(rec::NullMultiple256).U8(n); }
    Bytes& Nulls(int32_t n) { return U8(rec::NullMultiple).I32(n); }
    // Takes names and types from the earlier class record whose id is metadataId, so the values
    // follow directly and must be in that record's member order.
    Bytes& ClassWithId(int32_t id, int32_t metadataId) {
        return U8(rec::ClassWithId).I32(id).I32(metadataId);
    }

    // ClassWithMembersAndTypes; the member values follow.
    Bytes& Class(int32_t id, std::string_view name, const std::vector<MemberDecl>& members,
                 int32_t libraryId) {
        U8(rec::ClassWithMembersAndTypes);
        // The library id comes after all the type information, so it cannot be written along with
        // the name.
        Info(id, name, members).Types(members);
        return I32(libraryId);
    }
    Bytes& SystemClass(int32_t id, std::string_view name, const std::vector<MemberDecl>& members) {
        U8(rec::SystemClassWithMembersAndTypes);
        return Info(id, name, members).Types(members);
    }
    // ClassWithMembers: names only; every value follows as a record.
    Bytes& UntypedClass(int32_t id, std::string_view name, const std::vector<std::string>& members,
                        int32_t libraryId) {
        U8(rec::ClassWithMembers).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) Text(m);
        return I32(libraryId);
    }
    Bytes& UntypedSystemClass(int32_t id, std::string_view name, const std::vector<std::string>& members) {
        U8(rec::SystemClassWithMembers).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) Text(m);
        return *this;
    }
    // The element type is stated once here; the elements then follow bare, without a record byte
    // each.
    Bytes& PrimitiveArray(int32_t id, int32_t length, uint8_t primitive) {
        return U8(rec::ArraySinglePrimitive).I32(id).I32(length).U8(primitive);
    }
    Bytes& ObjectArray(int32_t id, int32_t length) { return U8(rec::ArraySingleObject).I32(id).I32(length); }
    Bytes& StringArray(int32_t id, int32_t length) { return U8(rec::ArraySingleString).I32(id).I32(length); }
    // BinaryArray of rank 1 (array type 0 single, 1 jagged).
    Bytes& TypedArray(int32_t id, int32_t length, const WireType& element, uint8_t arrayType = 0) {
        // The rank is fixed at 1, so exactly one length follows it. For jagged arrays, element
        // describes the inner array, as in PrimArr(prim::Byte).
        U8(rec::BinaryArray).I32(id).U8(arrayType).I32(1).I32(length).U8(element.binary);
        return Extra(element);
    }
    // The caller appends the value itself: Boxed(prim::Int32).I32(7) gives 08 08 07 00 00 00.
    Bytes& Boxed(uint8_t primitive) { return U8(rec::MemberPrimitiveTyped).U8(primitive); }

    // The span points into data, so a later append may reallocate and leave it dangling; finish
    // the stream first.
    std::span<const uint8_t> Span() const { return data; }
    operator std::span<const uint8_t>() const { return data; }

    std::vector<uint8_t> data;

  private:
    Bytes& Info(int32_t id, std::string_view name, const std::vector<MemberDecl>& members) {
        I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) Text(m.name);
        return *this;
    }
    Bytes& Types(const std::vector<MemberDecl>& members) {
        // Two passes, because the format lists all kinds before any extra information. A string
        // member followed by an Int32 gives 01 00, then 08.
        for (const auto& m : members) U8(m.type.binary);
        for (const auto& m : members) Extra(m.type);
        return *this;
    }
    // Kinds 1, 2, 5 and 6 say everything in their number and add nothing here.
    Bytes& Extra(const WireType& t) {
        if (t.binary == 0 || t.binary == 7) U8(t.primitive);
        if (t.binary == 3) Text(t.className);
        if (t.binary == 4) Text(t.className).I32(t.library);
        return *this;
    }
};

}  // namespace serial_test
