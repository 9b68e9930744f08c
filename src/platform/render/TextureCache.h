#pragma once
// Textures by content path, loaded once (PNG and the other formats SDL_image reads). Rows are stored
// bottom row first so that texture coordinate (0, 0) is the picture's lower-left corner, as mesh
// UVs and sprite rects count it. A path that does not load draws as plain white.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/engine/Math.h"

namespace render {

struct GpuTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    bool loaded = false;  // false: the white stand-in
};

class TextureCache {
  public:
    explicit TextureCache(std::string contentDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // "textures/ball" finds textures/ball.png; an absolute path is read as it is.
    const GpuTexture& Get(const std::string& path);
    const GpuTexture& White() const { return _white; }
    // Uploads RGBA8 pixels (bottom row first) under a name of the caller's choosing.
    const GpuTexture& Put(const std::string& key, int width, int height, const uint8_t* rgba);
    // The file a content path resolves to, or "" when none exists.
    std::string Resolve(const std::string& path) const;

  private:
    std::string _contentDir;
    GpuTexture _white;
    std::unordered_map<std::string, GpuTexture> _textures;
};

}  // namespace render
