/*
 * Spells type names in the bracketed form used for generic arguments. QualifiedName adds a library
 * to a type's name, and the list and map names embed its result.
 */
#include "platform/serial/TypeNames.h"

namespace serial {

namespace {

std::string InCore(const std::string& name) {
    return name + ", " + std::string(kCoreLibrary);
}

}  // namespace

std::string QualifiedName(const MemberType& type) {
    switch (type.binary) {
        case BinaryType::Primitive:
            return InCore("System." + PrimitiveTypeName(type.primitive));
        case BinaryType::String:
            return InCore("System.String");
        case BinaryType::Object:
            return InCore("System.Object");
        case BinaryType::SystemClass:
            return InCore(type.className);
        // Only this case uses the type's own library; the others belong to the core library.
        case BinaryType::Class:
            return type.className + ", " + type.library;
        case BinaryType::ObjectArray:
            return InCore("System.Object[]");
        case BinaryType::StringArray:
            return InCore("System.String[]");
        case BinaryType::PrimitiveArray:
            return InCore("System." + PrimitiveTypeName(type.primitive) + "[]");
    }
    // Reached only for a value outside the listed types.
    return InCore("System.Object");
}

// The inner brackets enclose one argument, whose qualified name itself contains commas.
std::string ListClassName(const MemberType& element) {
    return "System.Collections.Generic.List`1[[" + QualifiedName(element) + "]]";
}

std::string MapClassName(const MemberType& key, const MemberType& value) {
    return "Serial.Collections.Map`2[[" + QualifiedName(key) + "],[" + QualifiedName(value) + "]]";
}

}  // namespace serial
