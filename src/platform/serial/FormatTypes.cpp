/*
 * Tests raw wire bytes against the format's numbering and turns its numbers into text for
 * messages. The functions keep no state and do not call one another. The name functions accept any
 * number, including one no enumerator has, so a message can be built about a byte that failed its
 * check. The primitive codec and SlotProblem word their type mismatches with PrimitiveTypeName.
 */
#include "platform/serial/FormatTypes.h"

namespace serial {

// Takes the raw byte so it can be tested before it is cast to PrimitiveType. The lower bound drops
// None, and the upper bound drops 17 and 18.
bool IsValuePrimitive(uint8_t raw) {
    return raw >= 1 && raw <= 16 && raw != 4;
}

// The eight binary types are contiguous from 0 and the byte is unsigned, so one bound is enough: 7
// (PrimitiveArray) passes and 8 does not.
bool IsValidBinaryType(uint8_t raw) {
    return raw <= 7;
}

std::string PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "None";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached by a number without an enumerator, so 4 gives "primitive 4". The cast is needed
    // because a scoped enum does not convert to an integer by itself.
    return "primitive " + std::to_string(static_cast<int>(type));
}

std::string BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "binary type " + std::to_string(static_cast<int>(type));
}

// Any byte may be passed: RecordType has uint8_t as its fixed underlying type, so the cast is well
// defined even for a number that has no enumerator.
std::string RecordTypeName(uint8_t raw) {
    switch (static_cast<RecordType>(raw)) {
        case RecordType::SerializedStreamHeader:
            // This text differs from the enumerator's spelling, so searching the enum for a name
            // seen in a message will not find it.
            return "SerializationHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Also covers the gap between ArraySingleString and MethodCall: 18 gives "record 18". The byte
    // is promoted to int, so it prints as a number and not as a character.
    return "record " + std::to_string(raw);
}

}  // namespace serial
