/*
 * Turns picture files and raw pixels into mipmapped GL textures and hands them out by key. Get
 * looks in the map first; on a miss it resolves the path, decodes the file, flips its rows and
 * uploads them. The outcome is stored either way, so a path that failed is not tried again. Failed
 * entries share the white texture's id, which is why deletions compare with it first. The GL
 * context must be current from construction to destruction.
 */
#include "platform/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/render/MipLevels.h"

namespace render {
namespace {

GLuint Upload(int w, int h, const uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    std::vector<uint8_t> level;
    // The chain has to go down to 1x1, because GL treats a texture with a mipmap filter as
    // incomplete if levels are missing.
    for (int n = 1; w > 1 || h > 1; ++n) {
        int nw = 0, nh = 0;
        // From the second pass rgba points into level itself. The new vector is complete before
        // the assignment lets go of the old pixels.
        level = HalfSize(rgba, w, h, nw, nh);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        w = nw, h = nh;
        rgba = level.data();
    }
    // Bilinear from the nearest mip level: a software rasteriser reads half the texels of blending two
    // levels, and the pictures (soft stripes, sprites near their own size) look the same.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

}  // namespace

TextureCache::TextureCache(std::string contentDir) : _contentDir(std::move(contentDir)) {
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = {Upload(1, 1, white), 1, 1, false};
}

TextureCache::~TextureCache() {
    for (auto& [path, t] : _textures)
        if (t.id != _white.id) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &_white.id);
}

std::string TextureCache::Resolve(const std::string& path) const {
    namespace fs = std::filesystem;
    if (path.empty()) return "";
    std::vector<fs::path> candidates;
    const fs::path p(path);
    const fs::path base = p.is_absolute() ? p : fs::path(_contentDir) / p;
    candidates.push_back(base);
    // "a/b" is tried as a/b, a/b.png and a/b.jpg in that order; a name with an extension only as
    // written.
    if (!p.has_extension()) {
        candidates.push_back(fs::path(base.string() + ".png"));
        candidates.push_back(fs::path(base.string() + ".jpg"));
    }
    std::error_code ec;
    for (const auto& c : candidates)
        if (fs::is_regular_file(c, ec)) return c.string();
    return "";
}

const GpuTexture& TextureCache::Get(const std::string& path) {
    if (path.empty()) return _white;
    auto it = _textures.find(path);
    if (it != _textures.end()) return it->second;
    GpuTexture t = _white;
    const std::string file = Resolve(path);
    if (SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str())) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            const int w = rgba->w, h = rgba->h;
            std::vector<uint8_t> flipped(static_cast<size_t>(w) * h * 4);
            SDL_LockSurface(rgba);
            // With three rows, source row 0 lands in row 2. The source steps by pitch because
            // surface rows may be padded; the target is tightly packed.
            for (int y = 0; y < h; ++y)
                std::memcpy(&flipped[static_cast<size_t>(h - 1 - y) * w * 4],
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                            static_cast<size_t>(w) * 4);
            SDL_UnlockSurface(rgba);
            t = {Upload(w, h, flipped.data()), w, h, true};
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(loaded);
    }
    return _textures.emplace(path, t).first->second;
}

// Reusing a key deletes its old texture, so ids copied earlier go stale, while references to the
// entry stay valid and show the new texture.
const GpuTexture& TextureCache::Put(const std::string& key, int width, int height, const uint8_t* rgba) {
    auto it = _textures.find(key);
    if (it != _textures.end() && it->second.id != _white.id) glDeleteTextures(1, &it->second.id);
    GpuTexture t{Upload(width, height, rgba), width, height, true};
    return _textures[key] = t;
}

}  // namespace render
