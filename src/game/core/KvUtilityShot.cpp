/*
 * Passes the engine's capture on unchanged, with an empty result staying empty.
 */
#include "game/core/KvUtilityShot.h"

namespace KvUtility {

std::optional<engine::ScreenImage> TakeShot() {
    return engine::ScreenCapture::Capture();
}

}  // namespace KvUtility
