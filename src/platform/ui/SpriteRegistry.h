#pragma once
// Pictures by name: where each sprite lies in which texture. Images only hold a sprite's name; this
// answers the sizes they need (native size, aspect) and tells the renderer what to draw. The game's
// sprite provider fills it; headless runs and tests fill the in-memory registry directly.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

struct SpriteInfo {
    std::string name;
    std::string texturePath;
    Rect rect;       // pixels of the texture the sprite covers
    Vec4 border{0};  // left, bottom, right, top pixels kept unscaled when sliced
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    Vec2 Size() const { return rect.Size(); }
};

class SpriteRegistry {
  public:
    virtual ~SpriteRegistry() = default;
    virtual const SpriteInfo* FindSprite(const std::string& name) const = 0;
    // Pixel size of a whole texture, for raw images.
    virtual std::optional<Vec2> TextureSize(const std::string& path) const = 0;
};

class MemorySpriteRegistry : public SpriteRegistry {
  public:
    // A later sprite of the same name replaces the earlier one.
    void AddSprite(SpriteInfo sprite);
    // A sprite covering the whole texture, named `name`.
    void AddSprite(const std::string& name, const std::string& texturePath, Vec2 size);
    void AddTexture(const std::string& path, Vec2 size);
    void Clear();

    const SpriteInfo* FindSprite(const std::string& name) const override;
    std::optional<Vec2> TextureSize(const std::string& path) const override;

  private:
    std::map<std::string, SpriteInfo> _sprites;
    std::map<std::string, Vec2> _textures;
};

namespace Sprites {
// The installed registry: an empty in-memory one until something else is set.
const SpriteRegistry& Registry();
// Null goes back to the in-memory default.
void SetRegistry(std::shared_ptr<const SpriteRegistry> registry);
MemorySpriteRegistry& Default();
}  // namespace Sprites

}  // namespace engine::ui
