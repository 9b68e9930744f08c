#pragma once
// Walks a program's arguments one at a time, with the value that follows an option, and reads
// numbers that must use up the whole argument. The game and the simulator parse their command
// lines with it, so both say the same things about a missing value or a malformed number.
#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace app {

class ArgReader {
public:
    // Starts before argv[first]: the first Next() moves onto it.
    ArgReader(int argc, const char* const* argv, int first) : _argc(argc), _argv(argv), _index(first - 1) {}

    // Moves to the next argument; false after the last one.
    bool Next() {
        if (_index + 1 >= _argc) return false;
        _arg = _argv[++_index];
        return true;
    }
    const std::string& Arg() const { return _arg; }

    // Takes the argument after the current option into `out`; without one, `error` says so.
    bool Value(std::string& out, std::string& error) {
        if (_index + 1 >= _argc) {
            error = _arg + " needs a value";
            return false;
        }
        out = _argv[++_index];
        return true;
    }

private:
    int _argc;
    const char* const* _argv;
    int _index;
    std::string _arg;
};

// A number written out in full: "12x" and "" are not numbers.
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

}  // namespace app
