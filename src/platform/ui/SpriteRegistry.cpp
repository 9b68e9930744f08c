/*
 * Keeps sprites and texture sizes in two maps, and holds the one registry that lookups go through.
 * Registry answers with the installed registry, or with the in-memory default while none is
 * installed.
 */
#include "platform/ui/SpriteRegistry.h"

namespace engine::ui {

void MemorySpriteRegistry::AddSprite(SpriteInfo sprite) {
    const std::string name = sprite.name;
    _sprites[name] = std::move(sprite);
}

void MemorySpriteRegistry::AddSprite(const std::string& name, const std::string& texturePath, Vec2 size) {
    SpriteInfo s;
    s.name = name;
    s.texturePath = texturePath;
    s.rect = {0, 0, size.x, size.y};
    // Border, pivot and pixels per unit keep their SpriteInfo defaults.
    AddSprite(std::move(s));
    AddTexture(texturePath, size);
}

void MemorySpriteRegistry::AddTexture(const std::string& path, Vec2 size) {
    _textures[path] = size;
}

void MemorySpriteRegistry::Clear() {
    _sprites.clear();
    _textures.clear();
}

const SpriteInfo* MemorySpriteRegistry::FindSprite(const std::string& name) const {
    auto it = _sprites.find(name);
    // The pointer leads into the map: adding other sprites leaves it valid, but Clear does not.
    return it == _sprites.end() ? nullptr : &it->second;
}

std::optional<Vec2> MemorySpriteRegistry::TextureSize(const std::string& path) const {
    auto it = _textures.find(path);
    if (it == _textures.end()) return std::nullopt;
    return it->second;
}

namespace Sprites {
namespace {

std::shared_ptr<const SpriteRegistry>& Installed() {
    static std::shared_ptr<const SpriteRegistry> registry;
    return registry;
}

}  // namespace

MemorySpriteRegistry& Default() {
    static MemorySpriteRegistry registry;
    return registry;
}

const SpriteRegistry& Registry() {
    const auto& r = Installed();
    return r ? *r : Default();
}

// Do not keep a reference from Registry across this call, since the replaced registry is destroyed
// if nothing else owns it.
void SetRegistry(std::shared_ptr<const SpriteRegistry> registry) {
    Installed() = std::move(registry);
}

}  // namespace Sprites
}  // namespace engine::ui
