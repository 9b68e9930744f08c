#pragma once
// Command-line options shared by the game's programs.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

inline constexpr const char* kVersion = "0.5.0";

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
    bool version = false;

    // Window only.
    bool frameTimeSet = false;  // --frame-time given: the game clock steps by frameTime every frame
    int width = 1280, height = 720;
    int fpsCap = 60;           // 0: no cap beyond vertical sync
    bool vsync = true;
    std::string audio = "auto";  // auto (device when one opens, else null), device, null
    std::string screenshot;      // PNG written after the last frame
    std::vector<std::pair<int64_t, std::string>> screenshotsAt;  // PNGs after given frames
    bool timings = false;        // print frame-time figures at exit
};

// Parses argv; on a wrong argument returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
std::string Usage(const std::string& program);

}  // namespace app
