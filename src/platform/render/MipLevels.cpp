/*
 * Shrinks an RGBA8 picture to half size by averaging blocks of four texels, one channel at a time.
 */
#include "platform/render/MipLevels.h"

#include <algorithm>

namespace render {

std::vector<uint8_t> HalfSize(const uint8_t* rgba, int w, int h, int& outW, int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    std::vector<uint8_t> out(static_cast<size_t>(outW) * outH * 4);
    const auto at = [&](int x, int y, int c) {
        // Clamping lets a picture one texel wide count its single column twice instead of reading
        // past the row.
        return static_cast<unsigned>(rgba[(static_cast<size_t>(std::min(y, h - 1)) * w + std::min(x, w - 1)) * 4 + c]);
    };
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x)
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: a sum of 7 gives 2, where plain division gives 1.
                out[(static_cast<size_t>(y) * outW + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

}  // namespace render
