#pragma once
// The pictures under content/textures as sprites: each PNG is a sprite named by its path under
// that folder without the extension ("flag/tex-flag-kor", "ui/icon/coin"), covering the whole
// texture. Sizes come from the PNG headers, so nothing is decoded until the renderer draws.
#include <memory>
#include <string>

#include "platform/ui/SpriteRegistry.h"

namespace desktop {

// Reads `<contentDir>/textures`; a folder without it gives an empty registry.
std::shared_ptr<engine::ui::MemorySpriteRegistry> LoadContentSprites(const std::string& contentDir);

// Width and height from a PNG file's header; false when the file is not a PNG.
bool PngSize(const std::string& path, int& width, int& height);

}  // namespace desktop
