/*
 * Holds the one installed capturer and passes capture requests to it; without one, Capture answers
 * nullopt.
 */
#include "platform/scene/ScreenCapture.h"

namespace engine {

Color ScreenImage::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Black();
    // Rows are packed without padding: in a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 3 = 27.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    if (i + 2 >= rgb.size()) return Color::Black();
    return {rgb[i] / 255.f, rgb[i + 1] / 255.f, rgb[i + 2] / 255.f, 1};
}

namespace ScreenCapture {
namespace {

Capturer& Slot() {
    static Capturer capturer;
    return capturer;
}

}  // namespace

void SetCapturer(Capturer capturer) {
    Slot() = std::move(capturer);
}

bool Available() {
    return static_cast<bool>(Slot());
}

std::optional<ScreenImage> Capture() {
    if (!Slot()) return std::nullopt;
    return Slot()();
}

}  // namespace ScreenCapture
}  // namespace engine
