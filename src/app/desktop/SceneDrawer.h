#pragma once
// Draws the engine's scenes and canvases into the window's current GL context.
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

class SceneDrawer {
  public:
    // The renderer for the content at `contentDir`, with the fonts the system has.
    static std::unique_ptr<SceneDrawer> Create(const std::string& contentDir, bool es);
    virtual ~SceneDrawer() = default;
    virtual void Resize(int pixelW, int pixelH) = 0;
    virtual void Draw(engine::Engine& engine) = 0;
    // Draw calls of the last frame (0 when not counted).
    virtual int DrawCalls() const { return 0; }
};

}  // namespace desktop
