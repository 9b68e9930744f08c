#pragma once
// The one place where the game turns numbers into text. Format strings follow the composite and
// numeric format conventions the game's data and screens are written in, always with invariant
// conventions: "." as decimal point, "," between groups of three digits.
//
//   kv::Format("{0:n0}<size=46>/{1:n0}</size>", 12345, 20000)  -> "12,345<size=46>/20,000</size>"
//   kv::FormatValue(0.123f, "p1")                              -> "12.3 %"
//
// Composite strings: "{index[,alignment][:format]}", "{{" and "}}" for literal braces.
// Standard formats (a letter plus an optional precision of 0 to 99):
//   D  integers only, zero-filled to the precision ("D2": 5 -> "05")
//   N  grouped, default 2 decimals ("N0": 1234.5 -> "1,235")
//   F  fixed, default 2 decimals ("F1": 2.25 -> "2.3")
//   P  times 100 with " %", default 2 decimals ("P1": 0.123 -> "12.3 %")
//   E  scientific, default 6 decimals ("E2": 1234 -> "1.23E+003")
//   G  general, the default when no format is given (shortest of fixed and scientific)
//   R  the shortest text that reads back as the same floating-point value
// Anything else is a custom format: "0" digit or zero, "#" digit if significant, "." decimal
// point, "," grouping (or, right before the point or the end, divide by 1000), "%" times 100,
// "E+0"/"e-0" exponent, 'quoted' and "quoted" literals, "\" escapes the next character, ";"
// separates the positive, negative and zero sections; any other character is copied.
//
// Rounding is half away from zero. Floating-point values are first reduced to 15 significant
// digits (7 for float), so 2.675 shows "2.68" as people expect rather than the "2.67" its binary
// value would give. The default text of a double is its 15-digit general form ("0.3" for 0.1 + 0.2);
// "R" keeps every digit. A result that rounds to zero never shows a minus sign.
//
// Malformed composite strings (an unclosed brace, an index without argument) and format letters
// that do not apply (D on a fraction, an unknown letter) throw kv::FormatError. Texts and bools
// ignore their format; bools read "True" and "False".
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kv {

class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FormatArg {
  public:
    enum class Kind { Integer, Float, Double, Text, Bool };

    FormatArg(bool v) : _kind(Kind::Bool), _bool(v) {}
    FormatArg(char c) : _kind(Kind::Text), _text(1, c) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : _kind(Kind::Integer) {
        if constexpr (std::is_signed_v<T>) {
            _negative = v < 0;
            // Negate in unsigned arithmetic so that the most negative value has a magnitude too.
            _magnitude = _negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        } else {
            _magnitude = v;
        }
    }
    FormatArg(float v) : _kind(Kind::Float), _real(v) {}
    FormatArg(double v) : _kind(Kind::Double), _real(v) {}
    FormatArg(const char* s) : _kind(Kind::Text), _text(s ? s : "") {}
    FormatArg(std::string_view s) : _kind(Kind::Text), _text(s) {}
    FormatArg(const std::string& s) : _kind(Kind::Text), _text(s) {}
    // Guarded numbers and other holders that expose their plain value.
    template <class G>
    requires requires(const G& g) { {g.Plain()}; }
    FormatArg(const G& g) : FormatArg(g.Plain()) {}

    Kind GetKind() const { return _kind; }
    bool IsNegative() const { return _negative; }      // Integer: the sign
    uint64_t Magnitude() const { return _magnitude; }  // Integer: |value|
    double Real() const { return _real; }              // Float, Double
    const std::string& Text() const { return _text; }  // Text
    bool BoolValue() const { return _bool; }           // Bool

  private:
    Kind _kind;
    bool _negative = false;
    bool _bool = false;
    uint64_t _magnitude = 0;
    double _real = 0;
    std::string _text;
};

// One value in one format ("N0", "0.0", "p1", ...); an empty format is the default text.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

// A composite string with its arguments.
std::string FormatList(std::string_view composite, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view composite, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(composite, list);
}

}  // namespace kv
