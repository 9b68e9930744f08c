#pragma once
// Mipmap levels made on the CPU. The driver's own generation draws every level through its
// pipeline, which under a software rasteriser stalled the first match frame for 140-160 ms a texture.
#include <cstdint>
#include <vector>

namespace render {

// The next level down of an RGBA8 picture of w x h: max(1, w / 2) x max(1, h / 2), each texel the
// rounded mean of the 2 x 2 texels it covers (an odd last row or column is left out, as a box
// filter of the sizes GL gives levels does; a side of 1 stays 1 and averages only the other way).
std::vector<uint8_t> HalfSize(const uint8_t* rgba, int w, int h, int& outW, int& outH);

}  // namespace render
