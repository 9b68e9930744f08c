#pragma once
// Copies of what the screen shows, for screenshots the game takes. The renderer that draws the
// window installs the capturer; headless there is none and a capture answers nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// An RGB picture, 3 bytes a pixel, bottom row first (as texture rows count).
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // The pixel at (x, y) from the bottom-left corner; black outside the picture.
    Color PixelAt(int x, int y) const;
};

namespace ScreenCapture {

using Capturer = std::function<std::optional<ScreenImage>()>;

// An empty function removes the capturer.
void SetCapturer(Capturer capturer);
bool Available();
// The screen as last drawn, or none without a capturer.
std::optional<ScreenImage> Capture();

}  // namespace ScreenCapture
}  // namespace engine
