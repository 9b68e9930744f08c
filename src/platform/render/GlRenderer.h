#pragma once
// The OpenGL renderer of the game's scenes and screens. It draws what the headless scene and UI
// components describe: every enabled camera in depth order (meshes, skinned meshes with their
// blend shapes, trails, lines and 3D texts, lit by the first directional light and the render
// settings' ambient colours and fog), then every canvas in sorting order.
//
// It needs a current OpenGL 3.3 core or GLES 3.0 context (functions through libepoxy). While it
// lives, the UI model measures text with the real fonts and screenshots copy its last frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace render {

struct RendererOptions {
    std::string contentDir;  // "" = the engine's content folder
    std::string latinFont;   // "" = DejaVu Sans from the system's fonts
    std::string cjkFont;     // "" = Noto Sans CJK from the system's fonts (face 1 Korean, 0 Japanese)
    // Draw into a framebuffer of the renderer's own instead of the window's: nothing shows, and the
    // last frame stays readable whatever happens to the window (tools, batch screenshots).
    bool offscreen = false;
};

class GlRenderer {
  public:
    // Throws std::runtime_error when the shaders do not build on this context.
    explicit GlRenderer(RendererOptions options);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The drawable size in pixels (may differ from the engine's screen size on high-density screens).
    void Resize(int width, int height);
    int Width() const;
    int Height() const;
    // Draws one frame into the window's framebuffer (or the renderer's own when offscreen).
    void DrawFrame(engine::Engine& engine);
    // The last drawn frame, RGBA8, top row first; empty before the first frame. Drawing into the
    // window, read it before swapping buffers: after a swap the back buffer holds nothing defined.
    std::vector<uint8_t> ReadPixels(int& width, int& height);
    // Writes the last drawn frame as a PNG (read as ReadPixels reads); false when there is none or
    // the file cannot be written.
    bool SavePng(const std::string& path);
    // Draws the engine's current state into a framebuffer of its own and reads it back, RGBA8,
    // bottom row first; what the game's screenshots use, valid at any moment of the frame.
    std::vector<uint8_t> Capture(engine::Engine& engine, int& width, int& height);

    // Draw calls of the last frame (for the frame benchmark and the desktop overlay).
    int DrawCalls() const;

    struct State;

  private:
    std::unique_ptr<State> _state;
};

}  // namespace render
