/*
 * Encodes records to a ByteWriter and decodes them from a ByteReader. The two sides mirror each
 * other field by field, so a change to the order or width of a field has to be made in both. Parts
 * that several records share, such as class info, member types and array info, go through the
 * helpers in the unnamed namespace. Writers emit what they are given without checking it. Readers
 * check counts, versions and type codes, noting the offset beforehand so that an error points at
 * the offending field, and those that take strings or member lists also charge a Budget.
 */
#include "platform/serial/Records.h"

#include "platform/serial/Error.h"
#include "platform/serial/PrimitiveCodec.h"

namespace serial::records {

namespace {

void Type(ByteWriter& out, RecordType type) {
    out.U8(static_cast<uint8_t>(type));
}

// The number of names written here is the only member count in a class record; member types that
// follow carry none of their own.
void WriteClassInfo(ByteWriter& out, const ClassInfo& info) {
    out.I32(info.objectId);
    out.LengthPrefixedString(info.name);
    out.I32(static_cast<int32_t>(info.memberNames.size()));
    for (const auto& name : info.memberNames) out.LengthPrefixedString(name);
}

// Emits the extra data a binary type calls for: a primitive code, a class name, or a class name
// with its library id. The other types, such as String and Object, are complete in their type byte
// and add nothing. ReadAdditionalInfo has to branch the same way, or the fields after it are read
// from the wrong position.
void WriteAdditionalInfo(ByteWriter& out, const WireType& type) {
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.U8(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out.LengthPrefixedString(type.className);
            break;
        case BinaryType::Class:
            out.LengthPrefixedString(type.className);
            out.I32(type.libraryId);
            break;
        default:
            break;
    }
}

void WriteMemberTypeInfo(ByteWriter& out, const std::vector<WireType>& types) {
    // All type bytes come first and the extra data follows in a second pass. An Int32 member
    // followed by a Class member gives Primitive, Class, the Int32 code, the class name, the
    // library id.
    for (const auto& t : types) out.U8(static_cast<uint8_t>(t.binary));
    for (const auto& t : types) WriteAdditionalInfo(out, t);
}

// Strings inside records are read through here so that their bytes count against the budget.
std::string ReadString(ByteReader& in, Budget& budget) {
    std::string s = in.LengthPrefixedString();
    budget.Charge(s.size());
    return s;
}

ClassInfo ReadClassInfo(ByteReader& in, Budget& budget) {
    ClassInfo info;
    info.objectId = in.I32();
    info.name = ReadString(in, budget);
    // Taken before the read, since the reader has already moved past the count when it is checked.
    size_t countAt = in.Offset();
    int32_t count = in.I32();
    // The sign has to be checked before the casts to size_t below, where -1 would become a huge
    // count.
    if (count < 0) ByteReader::FailAt(countAt, "negative member count " + std::to_string(count));
    // Every member name takes at least its length byte.
    if (static_cast<size_t>(count) > in.Remaining()) {
        ByteReader::FailAt(countAt, "member count " + std::to_string(count) + " exceeds the bytes left");
    }
    // Pays for the string objects that reserve is about to allocate; ReadString charges the
    // characters of each name separately.
    budget.Charge(static_cast<size_t>(count), sizeof(std::string));
    info.memberNames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) info.memberNames.push_back(ReadString(in, budget));
    return info;
}

// Tests the raw byte before the cast, so callers only receive values that IsValuePrimitive
// accepts.
PrimitiveType ReadValuePrimitiveType(ByteReader& in) {
    size_t at = in.Offset();
    uint8_t raw = in.U8();
    if (!IsValuePrimitive(raw)) ByteReader::FailAt(at, "invalid primitive type " + std::to_string(raw));
    return static_cast<PrimitiveType>(raw);
}

BinaryType ReadBinaryType(ByteReader& in) {
    size_t at = in.Offset();
    uint8_t raw = in.U8();
    if (!IsValidBinaryType(raw)) ByteReader::FailAt(at, "invalid binary type " + std::to_string(raw));
    return static_cast<BinaryType>(raw);
}

// type.binary must be set beforehand, as it decides what is read. Fields that this binary type
// does not use are left untouched.
void ReadAdditionalInfo(ByteReader& in, Budget& budget, WireType& type) {
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = ReadValuePrimitiveType(in);
            break;
        case BinaryType::SystemClass:
            type.className = ReadString(in, budget);
            break;
        case BinaryType::Class:
            type.className = ReadString(in, budget);
            type.libraryId = in.I32();
            break;
        default:
            break;
    }
}

// The count comes from the member names already read. The two passes match WriteMemberTypeInfo:
// extra data begins only after the last type byte, so reading both per member would misread any
// list of two or more in which an earlier member has extra data.
std::vector<WireType> ReadMemberTypeInfo(ByteReader& in, Budget& budget, size_t count) {
    budget.Charge(count, sizeof(WireType));
    std::vector<WireType> types(count);
    for (auto& t : types) t.binary = ReadBinaryType(in);
    for (auto& t : types) ReadAdditionalInfo(in, budget, t);
    return types;
}

// A length of 0 is valid. Only the sign is checked here and nothing is allocated, so code that
// sizes storage from the length has to bound it itself.
ArrayInfo ReadArrayInfo(ByteReader& in) {
    ArrayInfo info;
    info.objectId = in.I32();
    size_t at = in.Offset();
    info.length = in.I32();
    if (info.length < 0) ByteReader::FailAt(at, "negative array length " + std::to_string(info.length));
    return info;
}

void WriteArrayInfo(ByteWriter& out, const ArrayInfo& info) {
    out.I32(info.objectId);
    out.I32(info.length);
}

}  // namespace

void Write(ByteWriter& out, const SerializationHeader& r) {
    Type(out, RecordType::SerializedStreamHeader);
    out.I32(r.rootId);
    out.I32(r.headerId);
    out.I32(r.majorVersion);
    out.I32(r.minorVersion);
}

void Write(ByteWriter& out, const BinaryLibrary& r) {
    Type(out, RecordType::BinaryLibrary);
    out.I32(r.libraryId);
    out.LengthPrefixedString(r.libraryName);
}

// memberTypes needs exactly one entry per member name, because the reader takes the number of
// types from the names. With three names and two types it would take a byte of the following data
// as the third type.
void Write(ByteWriter& out, const ClassWithMembersAndTypes& r) {
    Type(out, RecordType::ClassWithMembersAndTypes);
    WriteClassInfo(out, r.info);
    WriteMemberTypeInfo(out, r.memberTypes);
    out.I32(r.libraryId);
}

void Write(ByteWriter& out, const SystemClassWithMembersAndTypes& r) {
    Type(out, RecordType::SystemClassWithMembersAndTypes);
    WriteClassInfo(out, r.info);
    WriteMemberTypeInfo(out, r.memberTypes);
}

// With no member types in this record, the library id directly follows the class info.
void Write(ByteWriter& out, const ClassWithMembers& r) {
    Type(out, RecordType::ClassWithMembers);
    WriteClassInfo(out, r.info);
    out.I32(r.libraryId);
}

void Write(ByteWriter& out, const SystemClassWithMembers& r) {
    Type(out, RecordType::SystemClassWithMembers);
    WriteClassInfo(out, r.info);
}

void Write(ByteWriter& out, const ClassWithId& r) {
    Type(out, RecordType::ClassWithId);
    out.I32(r.objectId);
    out.I32(r.metadataId);
}

void Write(ByteWriter& out, const BinaryObjectString& r) {
    Type(out, RecordType::BinaryObjectString);
    out.I32(r.objectId);
    out.LengthPrefixedString(r.value);
}

void Write(ByteWriter& out, const MemberReference& r) {
    Type(out, RecordType::MemberReference);
    out.I32(r.idRef);
}

// The value must hold a primitive: for null or a Ref, PrimitiveTypeOf gives None, which names no
// primitive to read back.
void Write(ByteWriter& out, const MemberPrimitiveTyped& r) {
    Type(out, RecordType::MemberPrimitiveTyped);
    out.U8(static_cast<uint8_t>(PrimitiveTypeOf(r.value)));
    WritePrimitive(out, r.value);
}

void Write(ByteWriter& out, const ObjectNull&) {
    Type(out, RecordType::ObjectNull);
}

void Write(ByteWriter& out, const ObjectNullMultiple& r) {
    Type(out, RecordType::ObjectNullMultiple);
    out.I32(r.nullCount);
}

// The count is a single byte, so one record covers at most 255 nulls; a count of 0 would be
// written but refused by the reader.
void Write(ByteWriter& out, const ObjectNullMultiple256& r) {
    Type(out, RecordType::ObjectNullMultiple256);
    out.U8(r.nullCount);
}

// The loop follows lengths, not rank, so the two must agree. No lower bounds are written, and
// ReadBinaryArray takes back only array types 0 and 1 with rank 1.
void Write(ByteWriter& out, const BinaryArray& r) {
    Type(out, RecordType::BinaryArray);
    out.I32(r.objectId);
    out.U8(static_cast<uint8_t>(r.arrayType));
    out.I32(r.rank);
    for (int32_t length : r.lengths) out.I32(length);
    out.U8(static_cast<uint8_t>(r.elementType.binary));
    WriteAdditionalInfo(out, r.elementType);
}

void Write(ByteWriter& out, const ArraySinglePrimitive& r) {
    Type(out, RecordType::ArraySinglePrimitive);
    WriteArrayInfo(out, r.info);
    out.U8(static_cast<uint8_t>(r.primitive));
}

// Unlike ArraySinglePrimitive, no element type follows, since the record type already implies it.
void Write(ByteWriter& out, const ArraySingleObject& r) {
    Type(out, RecordType::ArraySingleObject);
    WriteArrayInfo(out, r.info);
}

void Write(ByteWriter& out, const ArraySingleString& r) {
    Type(out, RecordType::ArraySingleString);
    WriteArrayInfo(out, r.info);
}

void Write(ByteWriter& out, const MessageEnd&) {
    Type(out, RecordType::MessageEnd);
}

SerializationHeader ReadSerializationHeader(ByteReader& in) {
    SerializationHeader r;
    r.rootId = in.I32();
    r.headerId = in.I32();
    // One offset serves both version numbers. Both are read before the test so that the message
    // can show the full version, for example 1.1.
    size_t at = in.Offset();
    r.majorVersion = in.I32();
    r.minorVersion = in.I32();
    if (r.majorVersion != 1 || r.minorVersion != 0) {
        ByteReader::FailAt(at, "format version " + std::to_string(r.majorVersion) + "." +
                                   std::to_string(r.minorVersion) + " (only 1.0 exists)");
    }
    return r;
}

BinaryLibrary ReadBinaryLibrary(ByteReader& in, Budget& budget) {
    BinaryLibrary r;
    r.libraryId = in.I32();
    r.libraryName = ReadString(in, budget);
    return r;
}

ClassWithMembersAndTypes ReadClassWithMembersAndTypes(ByteReader& in, Budget& budget) {
    ClassWithMembersAndTypes r;
    r.info = ReadClassInfo(in, budget);
    r.memberTypes = ReadMemberTypeInfo(in, budget, r.info.memberNames.size());
    r.libraryId = in.I32();
    return r;
}

SystemClassWithMembersAndTypes ReadSystemClassWithMembersAndTypes(ByteReader& in, Budget& budget) {
    SystemClassWithMembersAndTypes r;
    r.info = ReadClassInfo(in, budget);
    r.memberTypes = ReadMemberTypeInfo(in, budget, r.info.memberNames.size());
    return r;
}

ClassWithMembers ReadClassWithMembers(ByteReader& in, Budget& budget) {
    ClassWithMembers r;
    r.info = ReadClassInfo(in, budget);
    r.libraryId = in.I32();
    return r;
}

SystemClassWithMembers ReadSystemClassWithMembers(ByteReader& in, Budget& budget) {
    return SystemClassWithMembers{ReadClassInfo(in, budget)};
}

ClassWithId ReadClassWithId(ByteReader& in) {
    ClassWithId r;
    r.objectId = in.I32();
    r.metadataId = in.I32();
    return r;
}

BinaryObjectString ReadBinaryObjectString(ByteReader& in, Budget& budget) {
    BinaryObjectString r;
    r.objectId = in.I32();
    r.value = ReadString(in, budget);
    return r;
}

MemberReference ReadMemberReference(ByteReader& in) {
    return MemberReference{in.I32()};
}

MemberPrimitiveTyped ReadMemberPrimitiveTyped(ByteReader& in, Budget& budget) {
    PrimitiveType type = ReadValuePrimitiveType(in);
    size_t before = in.Offset();
    MemberPrimitiveTyped r{ReadPrimitive(in, type)};
    // Charges the bytes the value took in the stream, without its type byte: an Int32 costs 4.
    budget.Charge(in.Offset() - before);
    return r;
}

ObjectNullMultiple ReadObjectNullMultiple(ByteReader& in) {
    size_t at = in.Offset();
    ObjectNullMultiple r{in.I32()};
    // A run must stand for at least one null. Whether it fits the elements still expected cannot
    // be told here.
    if (r.nullCount <= 0) ByteReader::FailAt(at, "null run of " + std::to_string(r.nullCount));
    return r;
}

ObjectNullMultiple256 ReadObjectNullMultiple256(ByteReader& in) {
    size_t at = in.Offset();
    ObjectNullMultiple256 r{in.U8()};
    // The count is unsigned, so 0 is the only value to refuse.
    if (r.nullCount == 0) ByteReader::FailAt(at, "null run of 0");
    return r;
}

BinaryArray ReadBinaryArray(ByteReader& in, Budget& budget) {
    BinaryArray r;
    r.objectId = in.I32();
    size_t at = in.Offset();
    uint8_t rawType = in.U8();
    // The raw number is sorted out before the cast, which lets forms that are known but
    // unsupported get a message of their own.
    switch (rawType) {
        case 0:
        case 1:
            r.arrayType = static_cast<BinaryArrayType>(rawType);
            break;
        // There is no break here or below because FailAt must not return; otherwise a 2 would run
        // on into the next case.
        case 2:
            ByteReader::FailAt(at, "rectangular (multi-dimensional) arrays are not supported");
        case 3:
        case 4:
        case 5:
            ByteReader::FailAt(at, "arrays with lower bounds are not supported");
        default:
            ByteReader::FailAt(at, "invalid array type " + std::to_string(rawType));
    }
    at = in.Offset();
    r.rank = in.I32();
    // Checked apart from the array type, as a type of 0 or 1 can still come with another rank.
    // Rank 1 also means that exactly one length follows.
    if (r.rank != 1)
        ByteReader::FailAt(at, "array of rank " + std::to_string(r.rank) + " (only rank 1 is supported)");
    at = in.Offset();
    int32_t length = in.I32();
    if (length < 0) ByteReader::FailAt(at, "negative array length " + std::to_string(length));
    // Keeps one length per rank, as Write expects.
    r.lengths = {length};
    r.elementType.binary = ReadBinaryType(in);
    ReadAdditionalInfo(in, budget, r.elementType);
    return r;
}

ArraySinglePrimitive ReadArraySinglePrimitive(ByteReader& in) {
    ArraySinglePrimitive r;
    r.info = ReadArrayInfo(in);
    r.primitive = ReadValuePrimitiveType(in);
    return r;
}

ArraySingleObject ReadArraySingleObject(ByteReader& in) {
    return ArraySingleObject{ReadArrayInfo(in)};
}

ArraySingleString ReadArraySingleString(ByteReader& in) {
    return ArraySingleString{ReadArrayInfo(in)};
}

}  // namespace serial::records
