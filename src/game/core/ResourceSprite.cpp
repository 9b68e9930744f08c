/*
 * Answers a picture request with the path itself once the sprite registry has confirmed it.
 */
#include "game/core/ResourceSprite.h"

#include "platform/ui/SpriteRegistry.h"

namespace KvUtility {

std::optional<std::string> LoadResourceSprite(const std::string& path) {
    if (path.empty() || !engine::ui::Sprites::Registry().FindSprite(path)) return std::nullopt;
    return path;
}

}  // namespace KvUtility
