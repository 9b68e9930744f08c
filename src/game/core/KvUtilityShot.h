#pragma once
// KvUtility's screenshot: the screen copied into a new RGB picture.
#include <optional>

#include "platform/scene/ScreenCapture.h"

namespace KvUtility {

// The screen as last drawn; none when nothing draws (headless runs, the simulator).
std::optional<engine::ScreenImage> TakeShot();

}  // namespace KvUtility
