#pragma once
// The start of every game program: parse the command line, answer --help and --version, apply the
// options (data and content folders, language, seed).
#include <optional>

#include "app/common/Options.h"

namespace app {

// The options to run with; nothing when the program should stop now with `exitCode` (0 after
// --help or --version, 2 after a wrong argument, which is printed with the usage).
std::optional<Options> ReadCommandLine(int argc, const char* const* argv, int& exitCode);

}  // namespace app
