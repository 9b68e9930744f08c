#pragma once
// Pictures of what the window shows, for tests and bug reports.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

// The frame just drawn (the back buffer, before it is shown), `width` × `height` pixels.
Picture ReadFrame(int width, int height);
// Writes a PNG; false with the reason when the file cannot be written.
bool SavePng(const Picture& picture, const std::string& path, std::string& error);

}  // namespace desktop
