#pragma once
// A fault in the designer's data: names the file, the object, the component and the field.
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

// Where in a content file something went wrong; each part is left out when empty.
struct ContentWhere {
    std::string file, object, component, field;
    std::string Describe(const std::string& what) const;
};

[[noreturn]] void ThrowContentError(const ContentWhere& where, const std::string& what);

}  // namespace engine
