#pragma once
// The declared type of a member or of the elements of an array, as a class record states it.
// Class types name their library by name here; the wire form uses library ids instead.
#include <string>

#include "platform/serial/FormatTypes.h"

namespace serial {

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::string library;                            // for Class

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static MemberType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
    static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static MemberType PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }

    bool operator==(const MemberType&) const = default;

    // "Int32", "String", "Class Foo [Lib]", "SystemClass System.Version", "PrimitiveArray Byte".
    std::string ToString() const;
};

// The declared type of a one-dimensional array whose elements are declared as `element`: the
// format's own array kinds for primitives, strings and objects, otherwise the element's class
// name with "[]" appended, which is how the format names typed arrays of classes.
MemberType ArrayOf(const MemberType& element);

}  // namespace serial
