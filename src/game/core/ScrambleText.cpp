#include "game/core/ScrambleText.h"

namespace kv {

std::string ScrambleText(std::string_view text) {
    // Each printable character is mirrored within the 95 printable codes around a point that
    // moves with its position; a mirror is its own inverse, whatever the point.
    constexpr int kFirst = 0x20;
    constexpr int kCount = 95;
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const int c = static_cast<unsigned char>(out[i]);
        if (c < kFirst || c >= kFirst + kCount) continue;
        const int pivot = static_cast<int>((37 + i * 11) % kCount);
        const int mirrored = ((pivot - (c - kFirst)) % kCount + kCount) % kCount;
        out[i] = static_cast<char>(kFirst + mirrored);
    }
    return out;
}

}  // namespace kv
