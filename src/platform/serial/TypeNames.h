#pragma once
// Names under which collections travel. Lists take the name and members the format's own platform
// gives its generic list, so a list written here reads as that list anywhere; maps have no such
// simple form there, so they are a class of this library (see Serializer.h for both layouts).
#include <string>
#include <string_view>

#include "platform/serial/MemberType.h"

namespace serial {

// The library that system classes belong to, as generic type arguments name it.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The library of the map class.
inline constexpr std::string_view kCollectionsLibrary = "Serial.Collections";

// "TypeName, Library" as a generic type argument spells a type: "System.Int32, mscorlib, ...".
std::string QualifiedName(const MemberType& type);

// "System.Collections.Generic.List`1[[<element>]]".
std::string ListClassName(const MemberType& element);

// "Serial.Collections.Map`2[[<key>],[<value>]]".
std::string MapClassName(const MemberType& key, const MemberType& value);

}  // namespace serial
