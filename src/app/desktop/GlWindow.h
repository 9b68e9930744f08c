#pragma once
// The game's window with an OpenGL context: 3.3 core where the driver has it, OpenGL ES 3.0
// otherwise (Mesa's EGL with the offscreen video driver, small devices).
#include <SDL.h>

#include <string>

namespace desktop {

class GlWindow {
  public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Initialises SDL's video and opens a resizable window of `width` × `height`; false with the
    // reason in `error` when no window or no context could be made.
    bool Open(const std::string& title, int width, int height, std::string& error);

    SDL_Window* Window() const { return _window; }
    bool IsEs() const { return _es; }
    // "OpenGL 3.3 core" or "OpenGL ES 3.0", with the driver's own version string.
    const std::string& Description() const { return _description; }
    void WindowSize(int& w, int& h) const;
    void PixelSize(int& w, int& h) const;
    // 1 waits for the display's refresh, 0 does not; adaptive sync where 1 is refused.
    void SetSwapInterval(int interval);
    void Swap();

  private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _es = false;
    bool _videoInit = false;
    std::string _description;
};

}  // namespace desktop
