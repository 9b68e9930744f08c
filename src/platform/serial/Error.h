#pragma once
// The one exception the serializer throws: a malformed or hostile stream, a stream that does not
// fit the C++ type being read, or a graph the writer cannot express. The message says where.
#include <stdexcept>
#include <string>

namespace serial {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace serial
