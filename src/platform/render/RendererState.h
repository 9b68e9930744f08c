#pragma once
// What the renderer keeps between frames, shared by its scene and UI passes.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/SurfaceStyle.h"
#include "platform/render/TextureCache.h"
#include "platform/render/VertexStream.h"

namespace engine {
class Camera;
}

namespace render {

struct GlRenderer::State {
    explicit State(const RendererOptions& options);
    ~State();

    // --- surface shader state
    void SetView(const engine::Mat4& view, const engine::Mat4& viewProj);
    void SetModel(const engine::Mat4& model);
    // Colour, texture and uv of a style; lighting on or off; blending and depth writes to match.
    void SetSurface(const SurfaceStyle& style, GLuint texture, bool coverage = false);
    // Lighting and fog from the render settings and the lights; off for the UI.
    void SetEnvironment(bool enabled);
    // Draws a list of runs with the current view and model, each with its texture.
    void DrawList(render::DrawList& list, const SurfaceStyle& style);

    // --- passes (SceneDraw.cpp, UiDraw.cpp)
    void DrawCamera(const engine::Camera& camera);
    void DrawCanvases();

    // Drawable pixels per engine screen pixel.
    engine::Vec2 ScreenScale() const;

    std::string contentDir;
    GlProgram surface;  // meshes, ribbons and 3D text: lit, fogged
    GlProgram flat;     // the UI: texture times colour, nothing else to pay for per pixel
    GlProgram* program = &surface;
    void UseProgram(GlProgram& p) {
        program = &p;
        p.Use();
        glUniform1i(p.Uniform("uTexture"), 0);
    }
    MeshCache meshes;
    TextureCache textures;
    std::shared_ptr<FontSet> fonts;
    GlyphAtlas atlas;
    VertexStream stream;
    render::DrawList scratch;

    // The framebuffer frames are drawn into: the window's (0) or, offscreen, our own.
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        void Allocate(int w, int h);
        void Release();
    };
    // Draws every camera and canvas of the current engine into `fbo`.
    void DrawInto(GLuint fbo);
    // RGBA, bottom row first.
    std::vector<uint8_t> Read(GLuint fbo) const;

    bool offscreen = false;
    Target own;      // offscreen frames
    Target capture;  // screenshots
    int width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;  // the engine's screen for this frame
    bool hasFrame = false;
    int drawCalls = 0;
};

}  // namespace render
