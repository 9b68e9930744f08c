#include "app/common/Options.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        out = static_cast<T>(std::strtod(s.c_str(), &end));
        return !s.empty() && end && *end == 0;
    } else {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }
}
}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--frame-time") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.frameTime) || !(o.frameTime > 0 && o.frameTime <= 1)) {
                error = "--frame-time takes seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content-dir") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.inputScript)) return std::nullopt;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--frame-time S] [--seed N] [--input FILE]\n"
           "       [--data-dir DIR] [--content-dir DIR] [--lang CODE]\n";
}

}  // namespace app
