/*
 * Turns a declared type into the text that error messages show, and derives the declared type of
 * an array from that of its elements. ToString adds the primitive, class or library name only for
 * the kinds that carry one.
 */
#include "platform/serial/MemberType.h"

namespace serial {

std::string MemberType::ToString() const {
    switch (binary) {
        case BinaryType::Primitive:
            return PrimitiveTypeName(primitive);
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray " + PrimitiveTypeName(primitive);
        case BinaryType::SystemClass:
            return "SystemClass " + className;
        case BinaryType::Class:
            return "Class " + className + " [" + library + "]";
        default:
            return BinaryTypeName(binary);
    }
}

// Only primitives, strings and objects have array kinds of their own, so an array of arrays falls
// back to a system class name: an element of PrimitiveArray Int32 gives SystemClass
// "System.Int32[][]". A class array keeps its element's library.
MemberType ArrayOf(const MemberType& element) {
    switch (element.binary) {
        case BinaryType::Primitive:
            return MemberType::PrimitiveArray(element.primitive);
        case BinaryType::String:
            return MemberType::StringArray();
        case BinaryType::Object:
            return MemberType::ObjectArray();
        case BinaryType::SystemClass:
            return MemberType::SystemClass(element.className + "[]");
        case BinaryType::Class:
            return MemberType::Class(element.className + "[]", element.library);
        case BinaryType::ObjectArray:
            return MemberType::SystemClass("System.Object[][]");
        case BinaryType::StringArray:
            return MemberType::SystemClass("System.String[][]");
        case BinaryType::PrimitiveArray:
            return MemberType::SystemClass("System." + PrimitiveTypeName(element.primitive) + "[][]");
    }
    return MemberType::ObjectArray();
}

}  // namespace serial
