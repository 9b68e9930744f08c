/*
 * Builds a sprite registry from a folder tree of PNG files, reading just the first bytes of each
 * for its size. Files whose header does not pass the check are left out without an error.
 */
#include "app/desktop/ContentSprites.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace desktop {

bool PngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
    // (4) and height (4). A shorter file fails the read.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // PNG numbers are big-endian whatever the machine: bytes 00 00 02 00 give 512.
    auto be32 = [&](int at) {
        return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
               (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    // Sides from 1 to 32768 pass, which also keeps the casts to int in range. The outputs are
    // written only on success.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<engine::ui::MemorySpriteRegistry> LoadContentSprites(const std::string& contentDir) {
    namespace fs = std::filesystem;
    auto registry = std::make_shared<engine::ui::MemorySpriteRegistry>();
    const fs::path root = fs::path(contentDir) / "textures";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return registry;
    // The error_code overloads keep an unreadable folder from throwing; the walk stops there and
    // what was found so far is returned.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        int w = 0, h = 0;
        if (!PngSize(it->path().string(), w, h)) continue;
        const std::string name = fs::relative(it->path(), root).replace_extension().generic_string();
        const std::string texture = "textures/" + name;
        registry->AddTexture(texture, engine::Vec2(static_cast<float>(w), static_cast<float>(h)));
        registry->AddSprite(name, texture, engine::Vec2(static_cast<float>(w), static_cast<float>(h)));
    }
    return registry;
}

}  // namespace desktop
