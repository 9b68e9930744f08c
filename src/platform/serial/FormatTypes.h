#pragma once
// The enumerations of the binary object-graph format, with the numbers they have on the wire.
#include <cstdint>
#include <string>

namespace serial {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member or array element is declared: decides which extra type information follows and
// whether its value is written raw (Primitive) or as a record of its own (everything else).
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// None is ours (the slot is not primitive); 4 is unused by the format; Null and String appear only
// in remoting messages and are rejected wherever a value is expected.
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Whether the byte is a primitive type a value can have (Boolean..UInt64, not 4, Null or String).
bool IsValuePrimitive(uint8_t raw);
bool IsValidBinaryType(uint8_t raw);

// Names for error messages and dumps ("Int32", "ClassWithId", "record 99" for unknown numbers).
std::string PrimitiveTypeName(PrimitiveType type);
std::string BinaryTypeName(BinaryType type);
std::string RecordTypeName(uint8_t raw);

}  // namespace serial
