#include "app/desktop/SceneDrawer.h"

#include <epoxy/gl.h>

#if KV_WITH_RENDERER
#include "platform/render/GlRenderer.h"
#endif

namespace desktop {

namespace {

#if KV_WITH_RENDERER
class RendererDrawer : public SceneDrawer {
  public:
    explicit RendererDrawer(const std::string& contentDir) : _renderer(Options(contentDir)) {}
    void Resize(int w, int h) override { _renderer.Resize(w, h); }
    void Draw(engine::Engine& engine) override { _renderer.DrawFrame(engine); }
    int DrawCalls() const override { return _renderer.DrawCalls(); }

  private:
    static render::RendererOptions Options(const std::string& contentDir) {
        render::RendererOptions o;
        o.contentDir = contentDir;
        return o;
    }
    render::GlRenderer _renderer;
};
#else
// A build without the renderer library (KV_DESKTOP trees where it is switched off) still runs the
// whole game in its window: the frame is cleared to the pitch's green.
class ClearDrawer : public SceneDrawer {
  public:
    void Resize(int w, int h) override { glViewport(0, 0, w, h); }
    void Draw(engine::Engine&) override {
        glClearColor(0.12f, 0.42f, 0.21f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};
#endif

}  // namespace

std::unique_ptr<SceneDrawer> SceneDrawer::Create(const std::string& contentDir, bool) {
#if KV_WITH_RENDERER
    return std::make_unique<RendererDrawer>(contentDir);
#else
    (void)contentDir;
    return std::make_unique<ClearDrawer>();
#endif
}

}  // namespace desktop
