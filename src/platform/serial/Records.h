#pragma once
// The records of the format, field for field, and their codec. Each Write emits the record type
// byte and the record's fixed part; each Read consumes the fixed part after the type byte has been
// read. Member values and array elements follow the fixed part and need the context of the graph,
// so GraphReader and GraphWriter handle them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial/ByteReader.h"
#include "platform/serial/ByteWriter.h"
#include "platform/serial/FormatTypes.h"
#include "platform/serial/Limits.h"
#include "platform/serial/Value.h"

namespace serial::records {

struct SerializationHeader {
    int32_t rootId = 0;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
};

struct BinaryLibrary {
    int32_t libraryId = 0;
    std::string libraryName;
};

struct ClassInfo {
    int32_t objectId = 0;
    std::string name;
    std::vector<std::string> memberNames;
};

// One entry of MemberTypeInfo (and the element type of a BinaryArray) as it travels: a class
// type's library is an id that a BinaryLibrary record declares, possibly later in the stream.
struct WireType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    int32_t libraryId = 0;                          // Class
};

struct ClassWithMembersAndTypes {
    ClassInfo info;
    std::vector<WireType> memberTypes;
    int32_t libraryId = 0;
};

struct SystemClassWithMembersAndTypes {
    ClassInfo info;
    std::vector<WireType> memberTypes;
};

struct ClassWithMembers {
    ClassInfo info;
    int32_t libraryId = 0;
};

struct SystemClassWithMembers {
    ClassInfo info;
};

struct ClassWithId {
    int32_t objectId = 0;
    int32_t metadataId = 0;
};

struct BinaryObjectString {
    int32_t objectId = 0;
    std::string value;
};

struct MemberReference {
    int32_t idRef = 0;
};

struct MemberPrimitiveTyped {
    Value value;  // a primitive
};

struct ObjectNull {};

struct ObjectNullMultiple {
    int32_t nullCount = 0;
};

struct ObjectNullMultiple256 {
    uint8_t nullCount = 0;
};

// Only the one-dimensional forms (Single, and Jagged of rank 1, whose elements are arrays) can be
// read; the reader rejects rectangular arrays and arrays with lower bounds by name.
struct BinaryArray {
    int32_t objectId = 0;
    BinaryArrayType arrayType = BinaryArrayType::Single;
    int32_t rank = 1;
    std::vector<int32_t> lengths;
    WireType elementType;
};

struct ArrayInfo {
    int32_t objectId = 0;
    int32_t length = 0;
};

struct ArraySinglePrimitive {
    ArrayInfo info;
    PrimitiveType primitive = PrimitiveType::Int32;
};

struct ArraySingleObject {
    ArrayInfo info;
};

struct ArraySingleString {
    ArrayInfo info;
};

struct MessageEnd {};

void Write(ByteWriter& out, const SerializationHeader& r);
void Write(ByteWriter& out, const BinaryLibrary& r);
void Write(ByteWriter& out, const ClassWithMembersAndTypes& r);
void Write(ByteWriter& out, const SystemClassWithMembersAndTypes& r);
void Write(ByteWriter& out, const ClassWithMembers& r);
void Write(ByteWriter& out, const SystemClassWithMembers& r);
void Write(ByteWriter& out, const ClassWithId& r);
void Write(ByteWriter& out, const BinaryObjectString& r);
void Write(ByteWriter& out, const MemberReference& r);
void Write(ByteWriter& out, const MemberPrimitiveTyped& r);
void Write(ByteWriter& out, const ObjectNull& r);
void Write(ByteWriter& out, const ObjectNullMultiple& r);
void Write(ByteWriter& out, const ObjectNullMultiple256& r);
void Write(ByteWriter& out, const BinaryArray& r);
void Write(ByteWriter& out, const ArraySinglePrimitive& r);
void Write(ByteWriter& out, const ArraySingleObject& r);
void Write(ByteWriter& out, const ArraySingleString& r);
void Write(ByteWriter& out, const MessageEnd& r);

// Names, member lists and lengths are charged to `budget` before they are allocated; counts that
// cannot fit the bytes left, negative lengths and unknown enumeration values are errors.
SerializationHeader ReadSerializationHeader(ByteReader& in);
BinaryLibrary ReadBinaryLibrary(ByteReader& in, Budget& budget);
ClassWithMembersAndTypes ReadClassWithMembersAndTypes(ByteReader& in, Budget& budget);
SystemClassWithMembersAndTypes ReadSystemClassWithMembersAndTypes(ByteReader& in, Budget& budget);
ClassWithMembers ReadClassWithMembers(ByteReader& in, Budget& budget);
SystemClassWithMembers ReadSystemClassWithMembers(ByteReader& in, Budget& budget);
ClassWithId ReadClassWithId(ByteReader& in);
BinaryObjectString ReadBinaryObjectString(ByteReader& in, Budget& budget);
MemberReference ReadMemberReference(ByteReader& in);
MemberPrimitiveTyped ReadMemberPrimitiveTyped(ByteReader& in, Budget& budget);
ObjectNullMultiple ReadObjectNullMultiple(ByteReader& in);
ObjectNullMultiple256 ReadObjectNullMultiple256(ByteReader& in);
BinaryArray ReadBinaryArray(ByteReader& in, Budget& budget);
ArraySinglePrimitive ReadArraySinglePrimitive(ByteReader& in);
ArraySingleObject ReadArraySingleObject(ByteReader& in);
ArraySingleString ReadArraySingleString(ByteReader& in);

}  // namespace serial::records
