#pragma once
// Short texts of very large doubles with a letter unit per power of 1000: "", "A" (thousands),
// "B" (millions), ... "Z", then "AA" ... "CZ".
#include <array>
#include <string>
#include <string_view>

namespace kv::detail {

inline constexpr int kUnitCount = 105;
// Two characters per unit; index 0 is empty, 1-26 use one letter.
inline constexpr std::array<char, 2 * kUnitCount> kUnitLetters = [] {
    std::array<char, 2 * kUnitCount> a{};
    for (int i = 1; i <= 26; ++i) a[2 * i] = static_cast<char>('A' + i - 1);
    for (int i = 27; i < kUnitCount; ++i) {
        a[2 * i] = static_cast<char>('A' + (i - 27) / 26);
        a[2 * i + 1] = static_cast<char>('A' + (i - 27) % 26);
    }
    return a;
}();

}  // namespace kv::detail

namespace DoubleExtension {

inline constexpr std::array<std::string_view, kv::detail::kUnitCount> unit = [] {
    std::array<std::string_view, kv::detail::kUnitCount> u{};
    for (int i = 0; i < kv::detail::kUnitCount; ++i) {
        const size_t length = i == 0 ? 0 : i <= 26 ? 1 : 2;
        u[static_cast<size_t>(i)] = std::string_view(kv::detail::kUnitLetters.data() + 2 * i, length);
    }
    return u;
}();

// `a` with at most `len` significant digits before dropping trailing zeros, and its unit:
// 1234567 with len 3 gives "1.23B", 999 gives "999".
std::string SizedString(double a, int len);
// The same as rich text: integer part and unit in `frontSize`, the decimals in `rearSize`.
std::string SizedString(double a, int len, int frontSize, int rearSize);

}  // namespace DoubleExtension
