#pragma once
// Names of animator states and parameters as whole numbers, so that callers can look them up once
// and keep the number (the game stores state hashes and trigger hashes in fields).
#include <string_view>

namespace engine {

// The same name always gives the same number, on every run and machine (32-bit FNV-1a).
int AnimatorStringToHash(std::string_view name);

}  // namespace engine
