/*
 * Reads the window's back buffer into a picture and writes pictures out as PNG files. ReadFrame
 * delivers opaque, top-down RGBA rows with no gap between them, which is the layout SavePng
 * describes to the encoder, so its result can be passed on as it is.
 */
#include "app/desktop/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <filesystem>

namespace desktop {

Picture ReadFrame(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    // OpenGL's rows start at the bottom.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps each row with its mirror from the other end. With a height of 5, rows 0 and 4 and rows
    // 1 and 3 change places and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = p.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = p.rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    // The window has no use for alpha: a picture of it is opaque.
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

bool SavePng(const Picture& picture, const std::string& path, std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // An error here is not reported on its own; if the folder is missing, the write below fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (picture.width <= 0 || picture.height <= 0 ||
        !stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace desktop
