#pragma once
// Command-line options shared by the game's programs.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int64_t frames = 0;        // 0: until the game quits
    float frameTime = 1.f / 60.f;
    uint32_t seed = 1;
    std::string dataDir;       // "" : the default private files directory
    std::string contentDir;    // "" : the build's content folder
    std::string lang;          // "" : the system language
    std::string inputScript;   // headless input script file
    bool help = false;
};

// Parses argv; on a wrong argument returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
std::string Usage(const std::string& program);

}  // namespace app
