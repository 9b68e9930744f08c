/*
 * Takes the arguments through parsing, the requests that only print, and applying; the first stage
 * that ends the program returns nothing, with its exit code already set.
 */
#include "app/common/CommandLine.h"

#include <cstdio>
#include <string>

#include "app/common/Game.h"

namespace app {

std::optional<Options> ReadCommandLine(int argc, const char* const* argv, int& exitCode) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    exitCode = 0;
    if (!options) {
        std::fprintf(stderr, "soccer: %s\n%s", error.c_str(), Usage("soccer").c_str());
        exitCode = 2;
        return std::nullopt;
    }
    if (options->help) {
        std::printf("%s", Usage("soccer").c_str());
        return std::nullopt;
    }
    if (options->version) {
        std::printf("soccer %s\n", kVersion);
        return std::nullopt;
    }
    // Comes last, so --help and --version neither create a data folder nor fail on a bad content
    // folder.
    if (!ApplyOptions(*options, error)) {
        std::fprintf(stderr, "soccer: %s\n", error.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

}  // namespace app
